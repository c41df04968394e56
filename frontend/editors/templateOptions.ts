import { resourceService } from '../document/ResourceService';
import { hasOwn, isRecord } from '../document/plainData';
import { isOfferedFor, type EventTemplate } from '../document/resourceModel/eventTemplate';
import type { OptionsData, TemplatesData } from '../document/resourceTypes';
import type { TemplateOption } from './templateTypes';

export interface LoadedTemplateOptions {
  templates: TemplatesData | null;
  /** The whole list named by the source key ([] when it is no list). */
  templatesArray: EventTemplate[];
  /** One option per offered entry. */
  templateOptions: TemplateOption[];
  optionsData: OptionsData | null;
}

/** The options of the type select for the entries whose `class` holds the filter (all without one). */
function templateOptionsOf(templatesArray: unknown[], classFilter?: string | null): TemplateOption[] {
  const options: TemplateOption[] = [];
  templatesArray.forEach((entry, templateIndex) => {
    if (!isRecord(entry) || !isOfferedFor(entry as EventTemplate, classFilter)) return;
    const template = entry as EventTemplate;
    options.push({
      value: `${template.value}_${templateIndex}_${options.length}`,
      label: template.label,
      originalValue: template.value,
      templateIndex,
    });
  });
  return options;
}

/** Reads the templates and the options; fails when the resources cannot be read. */
export async function loadTemplateOptions(settings: {
  templateSourceKey: string;
  classFilter?: string | null;
}): Promise<LoadedTemplateOptions> {
  const [templates, optionsData] = await Promise.all([resourceService.getTemplates(), resourceService.getOptions()]);
  const list = templates && hasOwn(templates, settings.templateSourceKey) ? templates[settings.templateSourceKey] : null;
  const templatesArray = Array.isArray(list) ? (list as EventTemplate[]) : [];
  return { templates, templatesArray, templateOptions: templateOptionsOf(templatesArray, settings.classFilter), optionsData };
}

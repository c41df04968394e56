import { ElMessage } from 'element-plus';
import { reactive, ref, shallowRef } from 'vue';
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import { buildTemplateObjectData } from './templateObjectData';
import { formatDataText } from './formatDataText';
import { parseManualData } from './manualData';
import { checkRequiredNumbers, checkRequiredSelects, type RequiredKind } from './requiredChecks';
import type { TemplateEditorTexts } from './templateEditorTexts';
import { initialTemplateForm, resetGroupFields, templateFormFrom } from './templateForm';
import { matchTemplateForObject } from './templateMatching';
import { loadTemplateOptions } from './templateOptions';
import { fieldsOf, groupKeyOf, type FormField, type TemplateForm, type TemplateOption } from './templateTypes';
import type { EntryMapping, EventTemplate } from '../document/resourceModel/eventTemplate';
import { createLoadSequence } from './loadSequence';

export type EditorMode = 'preset' | 'manual';

export interface TemplateObjectSettings {
  templateSourceKey: string;
  templateClass?: string | null;
  mapping: EntryMapping;
  uiText: TemplateEditorTexts;
  requireManualDataObject: boolean;
}

function nameText(value: unknown): string {
  if (typeof value === 'string') return value;
  return value === undefined || value === null ? '' : String(value);
}

/**
 * The state of one template object editor: preset or manual mode, the offered templates, the
 * chosen one with its form, and the manual name and parameter text. Openings are sequenced so
 * that a slower, earlier load never overwrites a newer one.
 */
export function useTemplateObjectEditor(settings: () => TemplateObjectSettings) {
  const mode = ref<EditorMode>('preset');
  const loaded = ref(false);
  const templatesArray = shallowRef<EventTemplate[]>([]);
  const templateOptions = shallowRef<TemplateOption[]>([]);
  const selectedOption = ref('');
  const currentTemplate = shallowRef<EventTemplate | null>(null);
  const form = reactive<TemplateForm>({ values: {}, ranges: {}, groups: {} });
  const manualName = ref('');
  const manualText = ref('');
  const sequence = createLoadSequence();

  function setForm(next: TemplateForm): void {
    form.values = next.values;
    form.ranges = next.ranges;
    form.groups = next.groups;
  }

  function chooseType(optionValue: string | null | undefined): void {
    const option = templateOptions.value.find((candidate) => candidate.value === optionValue);
    selectedOption.value = option ? option.value : '';
    currentTemplate.value = option ? (templatesArray.value[option.templateIndex] ?? null) : null;
    setForm(initialTemplateForm(currentTemplate.value));
  }

  async function loadEntries(isCurrent: () => boolean): Promise<void> {
    const { templateSourceKey, templateClass } = settings();
    try {
      const entries = await loadTemplateOptions({ templateSourceKey, classFilter: templateClass });
      if (!isCurrent()) return;
      templatesArray.value = entries.templatesArray;
      templateOptions.value = entries.templateOptions;
    } catch (error) {
      if (!isCurrent()) return;
      console.error('加载模板或选项数据失败:', error);
      ElMessage.error('加载配置文件失败');
    }
  }

  /** Opens an object: preset mode on the template that describes it, manual mode when none does. */
  async function open(objectData: unknown): Promise<void> {
    const isCurrent = sequence.start();
    const { nameKey, dataKey } = settings().mapping;
    const object: PlainObject = isRecord(objectData) ? deepToRaw(objectData) : {};
    mode.value = 'preset';
    loaded.value = false;
    chooseType('');
    await loadEntries(isCurrent);
    if (!isCurrent()) return;
    const hasDataField = hasOwn(object, dataKey);
    const parameters = hasDataField ? object[dataKey] : undefined;
    manualName.value = nameText(hasOwn(object, nameKey) ? object[nameKey] : undefined);
    manualText.value = hasDataField ? formatDataText(parameters) : '';
    if (manualName.value !== '') {
      const template = matchTemplateForObject({
        templatesArray: templatesArray.value,
        nameValue: manualName.value,
        dataObject: parameters,
        hasDataField,
      });
      if (template) openOnTemplate(template, parameters);
      else mode.value = 'manual';
    }
    loaded.value = true;
  }

  function openOnTemplate(template: EventTemplate, parameters: unknown): void {
    const option = templateOptions.value.find(
      (candidate) => candidate.originalValue === template.value && candidate.label === template.label,
    );
    if (!option) return;
    chooseType(option.value);
    if (fieldsOf(template).length > 0 && isRecord(parameters)) setForm(templateFormFrom(template, parameters));
  }

  function parametersOfForm(): PlainObject | undefined {
    return buildTemplateObjectData(currentTemplate.value, deepToRaw(form.values), deepToRaw(form.groups), deepToRaw(form.ranges));
  }

  /** Manual mode shows what the form would save; going back to preset reads nothing back. */
  function switchMode(next: EditorMode): void {
    if (next === 'manual' && currentTemplate.value) {
      manualName.value = currentTemplate.value.value ?? '';
      const parameters = parametersOfForm();
      manualText.value = parameters === undefined ? '' : JSON.stringify(parameters, null, 2);
    }
    mode.value = next;
  }

  function setGroup(field: FormField, position: number, enabled: boolean): void {
    setOwn(form.groups, groupKeyOf(field, position), enabled);
    if (!enabled) resetGroupFields(field, form.values);
  }

  function requiredFieldMessage(): string | null {
    const texts = settings().uiText;
    const getErrorText = (label: string, kind: RequiredKind) =>
      kind === 'pool'
        ? texts.selectRequiredPoolMessage(label)
        : kind === 'single'
          ? texts.selectRequiredSingleMessage(label)
          : texts.numericRequiredMessage(label);
    const common = { currentTemplate: currentTemplate.value, dynamicForm: form.values, optionalGroupEnabled: form.groups, getErrorText };
    return checkRequiredSelects(common) ?? checkRequiredNumbers({ ...common, rangeValues: form.ranges });
  }

  function presetObject(template: EventTemplate): PlainObject | string {
    const message = requiredFieldMessage();
    if (message) return message;
    const { nameKey, dataKey } = settings().mapping;
    const object: PlainObject = {};
    setOwn(object, nameKey, template.value);
    const parameters = parametersOfForm();
    if (parameters !== undefined) setOwn(object, dataKey, parameters);
    return object;
  }

  function manualObject(): PlainObject | string {
    const { mapping, uiText, requireManualDataObject } = settings();
    const parsed = parseManualData(manualText.value, requireManualDataObject);
    if (!parsed.ok) return parsed.error === 'json' ? uiText.invalidDataJsonMessage : uiText.invalidDataTypeMessage;
    const object: PlainObject = {};
    setOwn(object, mapping.nameKey, manualName.value);
    if (parsed.hasData) setOwn(object, mapping.dataKey, parsed.data);
    return object;
  }

  /**
   * The object to save, or null after showing why it cannot be saved. Preset mode saves only
   * what it shows: without a chosen type it asks for one, never falling back to the manual text.
   */
  function buildSaved(): PlainObject | null {
    const template = currentTemplate.value;
    const result = mode.value === 'manual' ? manualObject() : template ? presetObject(template) : settings().uiText.invalidNameMessage;
    const name = typeof result === 'string' ? null : result[settings().mapping.nameKey];
    const message = typeof result === 'string' ? result : name === '' || name === undefined ? settings().uiText.invalidNameMessage : null;
    if (message) {
      ElMessage.error(message);
      return null;
    }
    return result as PlainObject;
  }

  return {
    mode,
    loaded,
    templateOptions,
    selectedOption,
    currentTemplate,
    form,
    manualName,
    manualText,
    open,
    chooseType,
    switchMode,
    setGroup,
    buildSaved,
  };
}

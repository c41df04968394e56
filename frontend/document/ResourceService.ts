import { invoke } from '../host/invoke';
import { buildCardOptions, buildTagOptions, type CardOptionsSettings } from './cardOptions';
import { isImportReference, resolveImportReference } from './importReference';
import { isRecord, setOwn } from './plainData';
import type { CardOptionGroup, OptionsData, ResourceBundle, TemplatesData } from './resourceTypes';
import type { LevelFile } from './types';

export type { CardOptionGroup, OptionEntry, OptionsData, ResourceBundle, TemplatesData } from './resourceTypes';
export type { ImportReference } from './importReference';
export { deepToRaw } from './deepToRaw';

function isDisabledEntry(entry: unknown): boolean {
  return isRecord(entry) && entry.disabled === true;
}

/** Drops disabled entries of the top-level lists, then resolves top-level references. */
export function prepareOptions(raw: unknown): OptionsData {
  if (!isRecord(raw)) throw new TypeError('options data is not an object');
  const options: OptionsData = {};
  for (const key of Object.keys(raw)) {
    const value = raw[key];
    setOwn(options, key, Array.isArray(value) ? value.filter((entry) => !isDisabledEntry(entry)) : value);
  }
  // Taken before any reference is resolved: one reference cannot build on another.
  const source: Record<string, unknown> = {};
  for (const key of Object.keys(options)) if (Array.isArray(options[key])) setOwn(source, key, options[key]);
  for (const key of Object.keys(options)) {
    const value = options[key];
    if (!isImportReference(value)) continue;
    const resolved = resolveImportReference(value, source);
    if (resolved) setOwn(options, key, resolved);
    else console.warn(`Failed to parse import syntax for key "${key}": ${value}`);
  }
  return options;
}

/** Replaces every reference inside the templates, at any depth, by its list. */
function resolveTemplateReferences(node: unknown, options: OptionsData): void {
  if (Array.isArray(node)) {
    node.forEach((item, index) => {
      if (!isImportReference(item)) return resolveTemplateReferences(item, options);
      const resolved = resolveImportReference(item, options);
      if (resolved) node[index] = resolved;
      else console.warn(`Failed to parse import syntax in array index ${index}: ${item}`);
    });
  } else if (isRecord(node)) {
    for (const key of Object.keys(node)) {
      const value = node[key];
      if (!isImportReference(value)) {
        resolveTemplateReferences(value, options);
        continue;
      }
      const resolved = resolveImportReference(value, options);
      if (resolved) setOwn(node, key, resolved);
      else console.warn(`Failed to parse import syntax for key "${key}": ${value}`);
    }
  }
}

async function loadOptionsFile(): Promise<OptionsData> {
  try {
    console.log('正在加载选项配置...');
    const options = prepareOptions(await invoke('load_options'));
    console.log('选项配置加载成功');
    return options;
  } catch (error) {
    console.error('加载选项配置失败:', error);
    throw error;
  }
}

async function loadDefaultDocument(): Promise<LevelFile | null> {
  try {
    console.log('正在加载默认配置...');
    const data = await invoke<LevelFile | null>('load_default_data');
    console.log('默认配置加载成功');
    return data;
  } catch (error) {
    console.error('加载默认配置失败:', error);
    throw error;
  }
}

async function loadTemplatesFile(options: Promise<OptionsData>): Promise<TemplatesData | null> {
  try {
    console.log('正在加载模板配置...');
    const templates = await invoke<TemplatesData | null>('load_templates');
    resolveTemplateReferences(templates, await options);
    console.log('模板配置加载成功');
    return templates;
  } catch (error) {
    console.error('加载模板配置失败:', error);
    throw error;
  }
}

/** Loads the option lists, the default document and the templates once for the whole run. */
export class ResourceService {
  templates: TemplatesData | null = null;
  options: OptionsData | null = null;
  defaultData: LevelFile | null = null;
  /** The one load of the run; null before the first call and again after a failed load. */
  initPromise: Promise<ResourceBundle> | null = null;

  /** Holds `bundle` as if it had been loaded; null forgets everything, so the next use loads. */
  setLoaded(bundle: ResourceBundle | null): void {
    this.options = bundle?.options ?? null;
    this.defaultData = bundle?.defaultData ?? null;
    this.templates = bundle?.templates ?? null;
    this.initPromise = bundle ? Promise.resolve(bundle) : null;
  }

  loadAll(): Promise<ResourceBundle> {
    if (!this.initPromise) this.initPromise = this.load();
    return this.initPromise;
  }

  private async load(): Promise<ResourceBundle> {
    console.log('Starting Resource Initialization...');
    // All three commands go out at once; the templates wait for the options to resolve references.
    const options = loadOptionsFile();
    const defaultData = loadDefaultDocument();
    const templates = loadTemplatesFile(options);
    try {
      const [loadedOptions, loadedDefault, loadedTemplates] = await Promise.all([options, defaultData, templates]);
      const bundle: ResourceBundle = { options: loadedOptions, defaultData: loadedDefault, templates: loadedTemplates };
      this.options = bundle.options;
      this.defaultData = bundle.defaultData;
      this.templates = bundle.templates;
      console.log('All Resources Loaded Successfully.');
      return bundle;
    } catch (error) {
      console.error('Resource Initialization Failed:', error);
      this.initPromise = null;
      throw error;
    }
  }

  async getOptions(): Promise<OptionsData | null> {
    if (!this.options) await this.loadAll();
    return this.options;
  }

  /** Another name for `getOptions`. */
  loadOptions(): Promise<OptionsData | null> {
    return this.getOptions();
  }

  async getTemplates(): Promise<TemplatesData | null> {
    if (!this.options) await this.loadAll();
    return this.templates;
  }
}

export const resourceService = new ResourceService();

/** The grouped card choices of the given types, from the cached option lists. */
export async function getCardOptions(types: unknown, settings: CardOptionsSettings = {}): Promise<CardOptionGroup[]> {
  if (!Array.isArray(types)) console.warn('getCardOptions: types is not an array, defaulting to empty array.');
  const options = await resourceService.getOptions();
  return options ? buildCardOptions(options, types, settings) : [];
}

/** The tag choices of a probability pool, from the cached option lists. */
export async function getTagOptions(): Promise<CardOptionGroup[]> {
  const options = await resourceService.getOptions();
  return options ? buildTagOptions(options) : [];
}

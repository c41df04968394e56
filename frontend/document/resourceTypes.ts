import type { LevelFile } from './types';

/** One choice of an option list. `disabled` true hides it. */
export interface OptionEntry {
  value?: unknown;
  label?: string;
  disabled?: boolean;
  tags?: string[];
  kind?: number;
  [key: string]: unknown;
}

/** The prepared option lists; a reference that could not be resolved stays a string. */
export interface OptionsData {
  [list: string]: OptionEntry[] | unknown;
}

/** The prepared templates; their entries belong to the editors that read them. */
export interface TemplatesData {
  event?: unknown[];
  attribute?: unknown[];
  property?: unknown[];
  reward?: unknown[];
  order?: unknown[];
  classTypeComputed?: Record<string, unknown>;
  [key: string]: unknown;
}

export interface ResourceBundle {
  templates: TemplatesData | null;
  options: OptionsData;
  defaultData: LevelFile | null;
}

/** A titled group of a grouped select. */
export interface CardOptionGroup {
  label?: string;
  options: OptionEntry[];
}

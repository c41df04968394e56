// The one table from a field's type to the widget that edits it and the widget's properties.
// The override editor, the template object editor and the optional group all place their
// fields through it; each says which types it offers and how it fills what a spec leaves open.
import { ElSwitch } from 'element-plus';
import { markRaw, type Component } from 'vue';
import type { FieldSpec } from '../../document/resourceModel/fieldSpec';
import type { OptionEntry } from '../../document/resourceTypes';
import { hasEntries, isRecord } from '../../document/plainData';
import { normalizeLayer } from '../../document/resourceModel/poolLayers';
import ArmorField from './ArmorField.vue';
import AttributesField from './AttributesField.vue';
import BooleanField from './BooleanField.vue';
import NumberField from './NumberField.vue';
import PropertyField from './PropertyField.vue';
import RangeNumberField from './RangeNumberField.vue';
import RegionField from './RegionField.vue';
import SelectField from './SelectField.vue';
import SelectPoolField from './SelectPoolField.vue';
import TextField from './TextField.vue';

/** What an editor fills in where a field's spec says nothing. */
export interface FieldDefaults {
  numberStep: number;
  numberPlaceholder?: string;
  textPlaceholder?: string;
  selectPlaceholder?: string;
  poolPlaceholder?: string;
}

/** The two ends of a "range-number" field as the editor keeps them. */
export interface RangeBinding {
  start: unknown;
  end: unknown;
  setStart: (value: unknown) => void;
  setEnd: (value: unknown) => void;
  endDisabled?: boolean;
  precision?: number;
  startPlaceholder?: string;
  endPlaceholder?: string;
}

/** One field as its editor shows it. */
export interface FieldContext {
  /** The key the field's value is stored under, and its caption. */
  key: string;
  label?: string;
  spec: FieldSpec;
  value: unknown;
  set: (value: unknown) => void;
  disabled: boolean;
  defaults: FieldDefaults;
  /** The field's choices, its `options` resolved. */
  options: OptionEntry[];
  optionLabel: (item: unknown) => string;
  range?: RangeBinding;
  /** Opens the nested override editor of an "attributes" field. */
  editAttributes?: () => void;
  armorOptions?: OptionEntry[];
  characterType?: string | string[] | Set<string>;
  /** The first character, which a property table is limited to. */
  character?: string;
}

export interface FieldWidget {
  component: Component;
  props: Record<string, unknown>;
}

export type FieldKind = (field: FieldContext) => FieldWidget;

export const widget = (component: Component, props: Record<string, unknown>): FieldWidget => ({ component: markRaw(component), props });

// Values go to the widgets as stored: each shows what it cannot edit as its own empty state.
function select(field: FieldContext, multiple: boolean): FieldWidget {
  return widget(SelectField, {
    modelValue: field.value,
    options: field.options,
    placeholder: field.spec.placeholder || field.defaults.selectPlaceholder,
    disabled: field.disabled,
    multiple,
    'onUpdate:modelValue': field.set,
  });
}

function attributes(field: FieldContext): FieldWidget {
  return widget(AttributesField, { hasData: hasEntries(field.value), disabled: field.disabled, onEdit: field.editAttributes });
}

export const FIELD_KINDS: Readonly<Record<string, FieldKind>> = {
  number: (field) =>
    widget(NumberField, {
      modelValue: field.value,
      min: field.spec.min ?? 0,
      max: field.spec.max,
      step: field.spec.step ?? field.defaults.numberStep,
      precision: field.spec.precision,
      placeholder: field.spec.placeholder ?? field.defaults.numberPlaceholder,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
  'range-number': (field) =>
    widget(RangeNumberField, {
      start: field.range?.start,
      end: field.range?.end,
      min: field.spec.min ?? 0,
      max: field.spec.max,
      step: field.spec.step ?? field.defaults.numberStep,
      precision: field.range?.precision,
      startPlaceholder: field.range?.startPlaceholder,
      endPlaceholder: field.range?.endPlaceholder,
      disabled: field.disabled,
      endDisabled: field.range?.endDisabled ?? false,
      'onUpdate:start': field.range?.setStart,
      'onUpdate:end': field.range?.setEnd,
    }),
  text: (field) =>
    widget(TextField, {
      modelValue: field.value,
      placeholder: field.spec.placeholder || field.defaults.textPlaceholder,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
  select: (field) => select(field, false),
  'check-select': (field) => select(field, true),
  'select-pool': (field) =>
    widget(SelectPoolField, {
      modelValue: field.value,
      layer: normalizeLayer(field.spec.layer),
      options: field.options,
      placeholder: field.spec.placeholder || field.defaults.poolPlaceholder,
      addTooltip: field.spec.addTooltip,
      optionLabelGetter: field.optionLabel,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
  boolean: (field) => widget(BooleanField, { modelValue: field.value === true, disabled: field.disabled, 'onUpdate:modelValue': field.set }),
  switch: (field) =>
    widget(ElSwitch, {
      modelValue: field.value === true,
      activeText: field.spec.onText,
      inactiveText: field.spec.offText,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
  attributes,
  'zombie-attributes': attributes,
  'armor-check-select': (field) =>
    widget(ArmorField, {
      modelValue: field.value,
      options: field.armorOptions ?? [],
      placeholder: field.spec.placeholder,
      disabled: field.disabled,
      characterType: field.characterType,
      'onUpdate:modelValue': field.set,
    }),
  'property-table': (field) =>
    widget(PropertyField, {
      modelValue: field.value,
      characterType: field.character ?? '',
      placeholder: field.spec.placeholder,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
  region: (field) =>
    widget(RegionField, {
      modelValue: field.value,
      defaultValue: isRecord(field.spec.default) ? field.spec.default : undefined,
      'onUpdate:modelValue': field.set,
    }),
};

/** The widget of a field among the types an editor offers; null for any other type. */
export function fieldWidget(kinds: Readonly<Record<string, FieldKind>>, offered: readonly string[], field: FieldContext): FieldWidget | null {
  const type = field.spec.type;
  if (typeof type !== 'string' || !offered.includes(type) || !Object.hasOwn(kinds, type)) return null;
  return kinds[type](field);
}

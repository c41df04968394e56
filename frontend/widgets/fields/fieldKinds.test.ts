import { ElSwitch } from 'element-plus';
import { describe, expect, it, vi } from 'vitest';
import type { FieldSpec } from '../../document/resourceModel/fieldSpec';
import ArmorField from './ArmorField.vue';
import AttributesField from './AttributesField.vue';
import BooleanField from './BooleanField.vue';
import { FIELD_KINDS, fieldWidget, type FieldContext } from './fieldKinds';
import NumberField from './NumberField.vue';
import PropertyField from './PropertyField.vue';
import RangeNumberField from './RangeNumberField.vue';
import RegionField from './RegionField.vue';
import SelectField from './SelectField.vue';
import SelectPoolField from './SelectPoolField.vue';
import TextField from './TextField.vue';

const ALL = Object.keys(FIELD_KINDS);

function field(spec: FieldSpec, value: unknown = undefined): FieldContext {
  return {
    key: 'K',
    spec,
    value,
    set: vi.fn(),
    disabled: true,
    defaults: { numberStep: 0.5, numberPlaceholder: '数', textPlaceholder: '文', selectPlaceholder: '选', poolPlaceholder: '池' },
    options: [{ value: 'a', label: 'A' }],
    optionLabel: (item) => String(item),
    range: { start: 1, end: 2, setStart: vi.fn(), setEnd: vi.fn(), endDisabled: true },
    editAttributes: vi.fn(),
    armorOptions: [{ value: 'helmet' }],
    character: 'Zombie',
  };
}

describe('the field-kind table', () => {
  it.each([
    [{ type: 'number' }, 3, NumberField, { modelValue: 3, min: 0, step: 0.5, placeholder: '数', disabled: true }],
    [{ type: 'number', min: 1, step: 2, placeholder: 'p' }, '7', NumberField, { modelValue: '7', min: 1, step: 2, placeholder: 'p' }],
    [{ type: 'range-number' }, undefined, RangeNumberField, { start: 1, end: 2, step: 0.5, endDisabled: true }],
    [{ type: 'text' }, 't', TextField, { modelValue: 't', placeholder: '文' }],
    [{ type: 'select', placeholder: '' }, 'a', SelectField, { modelValue: 'a', placeholder: '选', multiple: false, options: [{ value: 'a', label: 'A' }] }],
    [{ type: 'check-select' }, ['a'], SelectField, { multiple: true }],
    [{ type: 'select-pool', layer: '2.7' }, [], SelectPoolField, { layer: 2, placeholder: '池' }],
    [{ type: 'boolean' }, 'yes', BooleanField, { modelValue: false }],
    [{ type: 'switch', onText: '开', offText: '关' }, true, ElSwitch, { modelValue: true, activeText: '开', inactiveText: '关' }],
    [{ type: 'attributes' }, { Health: 1 }, AttributesField, { hasData: true }],
    [{ type: 'zombie-attributes' }, {}, AttributesField, { hasData: false }],
    [{ type: 'armor-check-select' }, ['helmet'], ArmorField, { options: [{ value: 'helmet' }] }],
    [{ type: 'property-table' }, [], PropertyField, { characterType: 'Zombie' }],
    [{ type: 'region', default: { x: 1, y: 1, z: 2, w: 2 } }, null, RegionField, { defaultValue: { x: 1, y: 1, z: 2, w: 2 } }],
    [{ type: 'region', default: 'none' }, null, RegionField, { defaultValue: undefined }],
  ])('%j', (spec, value, component, props) => {
    const shown = fieldWidget(FIELD_KINDS, ALL, field(spec, value));
    expect(shown?.component).toBe(component);
    expect(shown?.props).toMatchObject(props);
  });

  it.each([
    ['a type the editor does not offer', { type: 'region' }, ['number']],
    ['an unknown type', { type: 'colour' }, ALL],
    ['a field without a type', {}, ALL],
    ['a name of the object prototype', { type: 'toString' }, ['toString']],
  ])('places nothing for %s', (_case, spec, offered) => {
    expect(fieldWidget(FIELD_KINDS, offered, field(spec))).toBeNull();
  });

  it('wires each widget event to the editor', () => {
    const context = field({ type: 'range-number' });
    const range = fieldWidget(FIELD_KINDS, ALL, context)!;
    (range.props['onUpdate:start'] as (value: number) => void)(4);
    expect(context.range?.setStart).toHaveBeenCalledWith(4);
    const text = fieldWidget(FIELD_KINDS, ALL, { ...context, spec: { type: 'text' } })!;
    (text.props['onUpdate:modelValue'] as (value: string) => void)('x');
    expect(context.set).toHaveBeenCalledWith('x');
    const attributes = fieldWidget(FIELD_KINDS, ALL, { ...context, spec: { type: 'attributes' } })!;
    (attributes.props.onEdit as () => void)();
    expect(context.editAttributes).toHaveBeenCalled();
  });
});

import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import { resourceService } from '../../document/ResourceService';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { reachedNumber } from '../../testing/interactions';
import PropertyField from './PropertyField.vue';

function properties() {
  return [
    { value: 'Hp', label: '血量', type: 'int', min: 0, max: 100 },
    { value: 'Speed', label: '速度', type: 'float', whitelist: ['Basic'] },
    { value: 'Mode', label: '模式', type: 'select', options: [{ value: 'fast', label: '快' }] },
    { value: 'Note', label: '备注', type: 'text' },
    { value: 'Pool', label: '池', type: 'select-pool', default: [['a']] },
  ];
}

beforeEach(() => useTestResources(testOptions(), { property: properties() }));
afterEach(() => {
  document.body.innerHTML = '';
});

async function bound(props: Record<string, unknown>): Promise<VueWrapper> {
  const wrapper: VueWrapper = mount(PropertyField, {
    props: { ...props, 'onUpdate:modelValue': (modelValue: unknown[]) => wrapper.setProps({ modelValue }) },
    attachTo: document.body,
  });
  await flushPromises();
  return wrapper;
}
const modelValue = (wrapper: VueWrapper) => (wrapper.props() as { modelValue?: unknown }).modelValue;
const offered = async (wrapper: VueWrapper) => {
  await wrapper.find('.property-choice .el-select__wrapper').trigger('click');
  await nextTick();
  return [...document.querySelectorAll('.el-select-dropdown__item')].map((item) => item.textContent);
};
async function add(wrapper: VueWrapper, label: string): Promise<void> {
  await offered(wrapper);
  ([...document.querySelectorAll('.el-select-dropdown__item')].find((item) => item.textContent === label) as HTMLElement).click();
  await nextTick();
  await wrapper.find('.property-add').trigger('click');
}

describe('PropertyField', () => {
  it('offers only properties not in the table and allowed to the character', async () => {
    const wrapper = await bound({ modelValue: [{ PropertyName: 'Hp', Value: 5 }], characterType: 'Imp' });
    expect(await offered(wrapper)).toEqual(['模式', '备注', '池']);
    expect(wrapper.find('.property-add').attributes('disabled')).toBeDefined();
  });

  it.each([
    ['备注', 'Note', 0, 0],
    ['模式', 'Mode', '', 1],
    ['血量', 'Hp', 0, 1],
  ])('adds %s with its first value and shows its editor', async (label, name, first, editors) => {
    const wrapper = await bound({ modelValue: [] });
    expect(wrapper.find('.property-empty').text()).toBe('暂无属性配置');
    await add(wrapper, label);
    expect(modelValue(wrapper)).toEqual([{ PropertyName: name, Value: first }]);
    expect(wrapper.findAll('.property-editor > *')).toHaveLength(editors);
    expect(wrapper.find('.property-label').text()).toBe(label);
  });

  it("copies a property's default, never sharing it with the cached template", async () => {
    const wrapper = await bound({ modelValue: [] });
    await add(wrapper, '池');
    const rows = modelValue(wrapper) as { Value: string[][] }[];
    rows[0].Value[0].push('changed');
    const cached = (await resourceService.getTemplates())!.property as { default?: unknown }[];
    expect(cached[4].default).toEqual([['a']]);
  });

  it('edits numbers as numbers and removes rows, emitting fresh copies', async () => {
    const stored = [{ PropertyName: 'Hp', Value: '5' }, { PropertyName: 'Gone', Value: 2 }];
    const wrapper = await bound({ modelValue: stored });
    expect(wrapper.findAll('.property-label').map((label) => label.text())).toEqual(['血量', 'Gone']);
    const input = await reachedNumber(wrapper, '.property-number');
    expect(input.element.value).toBe('5');
    await input.setValue('7');
    await input.trigger('change');
    expect(modelValue(wrapper)).toEqual([{ PropertyName: 'Hp', Value: 7 }, { PropertyName: 'Gone', Value: 2 }]);
    expect(stored[0].Value).toBe('5');
    await wrapper.findAll('.property-remove')[0].trigger('click');
    expect(modelValue(wrapper)).toEqual([{ PropertyName: 'Gone', Value: 2 }]);
  });
});

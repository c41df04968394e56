import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import { resourceService } from '../document/ResourceService';
import { useTestResources } from '../testing/fixtureResources';
import InlineNumberPair from '../widgets/fields/InlineNumberPair.vue';
import SelectField from '../widgets/fields/SelectField.vue';
import SmartSelect from '../widgets/selects/SmartSelect.vue';
import AttributeTemplateEditorDialog from './AttributeTemplateEditorDialog.vue';
import { dialogTemplates, editorOptions } from './fixtures/editorTemplates';
import TemplateObjectEditDialog from './TemplateObjectEditDialog.vue';
import { TRIGGER_ENTRY } from './entryList/entryKinds';
import { messagesOnScreen as messages } from '../testing/interactions';

beforeEach(() => useTestResources(editorOptions(), dialogTemplates()));
afterEach(() => {
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

type Props = InstanceType<typeof TemplateObjectEditDialog>['$props'];
const TRIGGER_EDITOR = { templateClass: 'Trigger', mapping: TRIGGER_ENTRY.mapping, uiText: TRIGGER_ENTRY.editorTexts };

async function openEditor(props: Partial<Props> = {}) {
  const wrapper = mount(TemplateObjectEditDialog, {
    props: { modelValue: true, templateClass: 'WaveEvent', ...props },
    attachTo: document.body,
  });
  await flushPromises();
  return wrapper;
}

const dialog = () => document.querySelector<HTMLElement>('.template-object-edit-dialog')!;
const click = async (selector: string) => {
  dialog().querySelector<HTMLElement>(selector)!.click();
  await flushPromises();
};
const modeButton = (label: string) =>
  [...dialog().querySelectorAll<HTMLElement>('.el-radio-button')].find((button) => button.textContent === label)!;
const switchTo = async (label: string) => {
  modeButton(label).querySelector('input')!.click();
  await flushPromises();
};
const modeOf = () => dialog().querySelector('.el-radio-button.is-active')!.textContent;
const formLabels = () => [...dialog().querySelectorAll('.el-form-item__label')].map((label) => label.textContent);
const typeInto = async (selector: string, text: string) => {
  const input = dialog().querySelector<HTMLInputElement | HTMLTextAreaElement>(selector)!;
  input.value = text;
  input.dispatchEvent(new Event('input'));
  await nextTick();
};
const chosenType = (wrapper: VueWrapper) => wrapper.findComponent({ name: 'ElSelect' }).props('modelValue');

describe('TemplateObjectEditDialog', () => {
  it('opens an existing event on its template, edits it, shows it in manual mode and saves the form', async () => {
    const wrapper = await openEditor({ objectData: { EventName: 'Ambush', Value: { Mode: 'Sky', MinColumn: 2, MaxColumn: 8 } } });
    expect(dialog().querySelector('.el-dialog__title')!.textContent).toBe('编辑事件');
    expect(modeOf()).toBe('预设模式');
    expect(chosenType(wrapper)).toBe('Ambush_2_2');
    expect(formLabels()).toEqual(['事件类型', '数值范围']);
    const pair = wrapper.findComponent(InlineNumberPair);
    expect([pair.props('leftValue'), pair.props('rightValue')]).toEqual([2, 8]);
    pair.vm.$emit('update:right', 7);
    await nextTick();

    await switchTo('手动编辑');
    expect(formLabels()).toEqual(['事件名称', '事件参数']);
    expect(dialog().querySelector<HTMLInputElement>('.template-editor-name input')!.value).toBe('Ambush');
    const text = dialog().querySelector<HTMLTextAreaElement>('.template-editor-data textarea')!;
    expect(JSON.parse(text.value)).toEqual({ Mode: 'Sky', MinColumn: 2, MaxColumn: 7 });
    await typeInto('.template-editor-data textarea', '{"ignored": true}');
    await switchTo('预设模式');
    expect(wrapper.findComponent(InlineNumberPair).props('rightValue')).toBe(7);

    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ EventName: 'Ambush', Value: { Mode: 'Sky', MinColumn: 2, MaxColumn: 7 } }]]);
    expect(wrapper.emitted('update:modelValue')).toEqual([[false]]);
    expect(wrapper.emitted('cancel')).toHaveLength(1);
  });

  it('creates an event from a template chosen in the type select, checking required fields first', async () => {
    const wrapper = await openEditor({ objectData: null });
    expect(modeOf()).toBe('预设模式');
    await click('.template-editor-save');
    expect(messages()).toContain('请输入事件名称');

    const options = wrapper.findAllComponents({ name: 'ElOption' }).map((option) => option.props('label'));
    expect(options).toEqual(['显示提示文字', '地下伏击', '空降伏击', '地震', '下雨', '暴风雨', '额外出怪', '全场强化', '奖励', '恢复小推车']);
    const spawnOption = wrapper.findAllComponents({ name: 'ElOption' }).find((option) => option.props('label') === '额外出怪')!;
    wrapper.findComponent(SmartSelect).vm.$emit('update:modelValue', spawnOption.props('value'));
    await flushPromises();
    expect(formLabels()).toEqual(['事件类型', '僵尸', '属性覆盖']);
    await click('.template-editor-save');
    expect(messages()).toContain('请为 "僵尸" 选择一个选项');
    expect(wrapper.emitted('save')).toBeUndefined();

    wrapper.findComponent(SelectField).vm.$emit('update:modelValue', 'ZombieA');
    await nextTick();
    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ EventName: 'SpawnZombie', Value: { Zombie: 'ZombieA' } }]]);
  });

  it('opens the override editor of an attribute field with the class of the chosen character', async () => {
    const wrapper = await openEditor({ objectData: { EventName: 'SpawnZombie', Value: { Zombie: 'ZombieA', Override: { Health: 3 } } } });
    await click('.attributes-field');
    const overrideEditor = wrapper.findComponent(AttributeTemplateEditorDialog);
    expect(overrideEditor.props()).toMatchObject({ title: '编辑属性覆盖', classType: 'zombie', characterType: 'ZombieA', initialData: { Health: 3 } });
    overrideEditor.vm.$emit('save', { Health: 4, Scale: null });
    overrideEditor.vm.$emit('cancel');
    await flushPromises();
    expect(wrapper.findComponent(AttributeTemplateEditorDialog).exists()).toBe(false);
    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ EventName: 'SpawnZombie', Value: { Zombie: 'ZombieA', Override: { Health: 4 } } }]]);
  });

  it('edits a "zombie-attributes" field without a class as class "zombie"', async () => {
    const wrapper = await openEditor({ objectData: { EventName: 'Mutation', Value: {} } });
    await click('.attributes-field');
    expect(wrapper.findComponent(AttributeTemplateEditorDialog).props('classType')).toBe('zombie');
  });

  it('reopens an object saved from a template whose primary constant has only a default', async () => {
    const first = await openEditor({ objectData: {} });
    const rain = first.findAllComponents({ name: 'ElOption' }).find((option) => option.props('label') === '下雨')!;
    first.findComponent(SmartSelect).vm.$emit('update:modelValue', rain.props('value'));
    await flushPromises();
    await click('.template-editor-save');
    const [[saved]] = first.emitted('save') as [Record<string, unknown>][];
    expect(saved).toEqual({ EventName: 'Rain', Value: { Kind: 'Sun' } });
    first.unmount();
    document.body.innerHTML = '';

    const again = await openEditor({ objectData: saved });
    expect(modeOf()).toBe('预设模式');
    expect(chosenType(again)).toBe(rain.props('value'));
  });

  it.each<[string, string, string | null, object | null]>([
    ['a JSON list', '[1, 2]', '参数必须是一个合法的JSON对象，例如: {"key": "value"}', null],
    ['text that is not JSON', '{Mode: 1}', '参数必须是有效的JSON格式', null],
    ['spaces only', '   ', null, { EventName: ' Custom ' }],
    ['an object', '{"__proto__": {"x": 1}}', null, JSON.parse('{"EventName":" Custom ","Value":{"__proto__":{"x":1}}}')],
  ])('manual mode with %s', async (_, text, message, saved) => {
    const wrapper = await openEditor({ objectData: { EventName: ' Custom ', Value: { A: 1 } } });
    expect(modeOf()).toBe('手动编辑');
    expect(dialog().querySelector<HTMLTextAreaElement>('.template-editor-data textarea')!.value).toBe('{\n  "A": 1\n}');
    await typeInto('.template-editor-data textarea', text);
    await click('.template-editor-save');
    if (message) expect(messages()).toContain(message);
    const emitted = wrapper.emitted('save') as [Record<string, unknown>][] | undefined;
    expect(emitted?.[0][0] ?? null).toEqual(saved);
    if (saved) expect(JSON.stringify(emitted![0][0])).toBe(JSON.stringify(saved));
  });

  it('opens an event of another list in preset mode without a type, and saves it as the manual text says', async () => {
    const wrapper = await openEditor({ templateClass: 'StartEvent', objectData: { EventName: 'Storm', Value: { Duration: [6, 9] } } });
    expect(modeOf()).toBe('预设模式');
    expect(formLabels()).toEqual(['事件类型']);
    await switchTo('手动编辑');
    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ EventName: 'Storm', Value: { Duration: [6, 9] } }]]);
  });

  it.each([
    ['a new event', undefined, false],
    ['an event of another list', { EventName: 'Storm', Value: { Duration: [6, 9] } }, false],
    ['a type chosen, shown in manual mode, then cleared', undefined, true],
  ])('in preset mode without a type, saving %s asks for the type and keeps no hidden text', async (_, objectData, roundTrip) => {
    const wrapper = await openEditor({ templateClass: 'StartEvent', objectData });
    if (roundTrip) {
      const select = wrapper.findComponent(SmartSelect);
      const [first] = wrapper.findAllComponents({ name: 'ElOption' });
      select.vm.$emit('update:modelValue', first.props('value'));
      await flushPromises();
      await switchTo('手动编辑');
      await switchTo('预设模式');
      wrapper.findComponent(SmartSelect).vm.$emit('update:modelValue', '');
      await flushPromises();
    }
    await click('.template-editor-save');
    expect(messages()).toContain('请输入事件名称');
    expect(wrapper.emitted('save')).toBeUndefined();
  });

  it('shows a failure to load the templates and lets the user edit by hand', async () => {
    vi.spyOn(resourceService, 'getTemplates').mockRejectedValue('模板文件无法读取');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await openEditor({ objectData: { EventName: 'Storm', Value: { Duration: 3 } } });
    expect(error).toHaveBeenCalledWith('加载模板或选项数据失败:', '模板文件无法读取');
    expect(messages()).toContain('加载配置文件失败');
    expect(modeOf()).toBe('手动编辑');
  });

  it('keeps the newer opening when an earlier, slower load finishes last', async () => {
    let releaseFirst!: (value: unknown) => void;
    const templates = dialogTemplates();
    vi.spyOn(resourceService, 'getTemplates')
      .mockImplementationOnce(() => new Promise((resolve) => (releaseFirst = resolve)) as never)
      .mockResolvedValue(templates);
    const wrapper = await openEditor({ objectData: { EventName: 'Custom' } });
    await wrapper.setProps({ modelValue: false });
    await wrapper.setProps({ modelValue: true, objectData: { EventName: 'Storm', Value: { Duration: 7 } } });
    await flushPromises();
    releaseFirst(templates);
    await flushPromises();
    expect(modeOf()).toBe('预设模式');
    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ EventName: 'Storm', Value: { Duration: 7 } }]]);
  });
});

describe('the trigger condition editor', () => {
  it('edits a trigger condition with the trigger texts and keys', async () => {
    const wrapper = await openEditor({ ...TRIGGER_EDITOR, objectData: { Name: 'Wait', Data: { Time: 5 } } });
    expect(dialog().querySelector('.el-dialog__title')!.textContent).toBe('编辑触发条件');
    expect(formLabels()).toEqual(['触发条件', '时间']);
    await click('.template-editor-save');
    expect(wrapper.emitted('save')).toEqual([[{ Name: 'Wait', Data: { Time: 5 } }]]);
    expect(wrapper.emitted('cancel')).toHaveLength(1);
  });

  it('refuses a new condition without a name', async () => {
    await openEditor({ ...TRIGGER_EDITOR, objectData: {} });
    await click('.template-editor-save');
    expect(messages()).toContain('请输入触发条件名称');
  });
});

import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import { isMobilePlatform } from '../common/mobile';
import { resourceService } from '../document/ResourceService';
import type { TemplatesData } from '../document/resourceTypes';
import { useTestResources } from '../testing/fixtureResources';
import NumberField from '../widgets/fields/NumberField.vue';
import AttributeDialog from './AttributeDialog.vue';
import AttributeTemplateEditorDialog from './AttributeTemplateEditorDialog.vue';
import { clipboards } from './Clipboard';
import { dialogTemplates, editorOptions } from './fixtures/editorTemplates';

// The full field set is covered by the field list's own tests; select-based widgets are slow to render.
beforeEach(() => useTestResources(editorOptions(), dialogTemplates()));
afterEach(() => {
  document.body.innerHTML = '';
  clipboards.override.clear();
  vi.restoreAllMocks();
});

type Props = InstanceType<typeof AttributeTemplateEditorDialog>['$props'];

async function openEditor(props: Partial<Props> = {}, mobile = false) {
  const wrapper = mount(AttributeTemplateEditorDialog, {
    props: { modelValue: true, classType: 'zombie', ...props },
    attachTo: document.body,
    global: { provide: { [isMobilePlatform]: mobile } },
  });
  await flushPromises();
  return wrapper;
}

const dialogs = () => [...document.querySelectorAll<HTMLElement>('.override-editor')];
const outer = () => dialogs()[0];
const fieldOf = (key: string, dialog = outer()) => dialog.querySelector<HTMLElement>(`[data-field="${key}"]`)!;
const isActive = (key: string) => fieldOf(key).querySelector('.el-checkbox')!.classList.contains('is-checked');
const toggle = async (key: string, dialog = outer()) => {
  fieldOf(key, dialog).querySelector<HTMLElement>('.el-checkbox input')!.click();
  await nextTick();
};
const click = async (selector: string, dialog = outer()) => {
  dialog.querySelector<HTMLElement>(selector)!.click();
  await flushPromises();
};
const typeText = async (key: string, text: string) => {
  const area = fieldOf(key).querySelector('textarea')!;
  area.value = text;
  area.dispatchEvent(new Event('input'));
  await nextTick();
};
const numberFieldOf = (wrapper: VueWrapper, key: string) =>
  wrapper.findAllComponents(NumberField).find((field) => fieldOf(key).contains(field.element))!;

describe('AttributeTemplateEditorDialog', () => {
  it('opens an override, is edited and saves exactly the active fields; cancel follows', async () => {
    const wrapper = await openEditor({
      characterType: new Set(['ZombieA', 'ZombieB']),
      initialData: {
        Health: 5,
        Scale: { min: 2, max: 5 },
        Unknown: 1,
        PropertyChange: [{ PropertyName: 'Regen', Value: 1 }, { PropertyName: 'Regen', Value: 2 }],
      },
    });
    expect(outer().querySelector('.el-dialog__title')!.textContent).toBe('编辑属性覆盖');
    expect(outer().style.width || outer().style.getPropertyValue('--el-dialog-width')).toContain('50%');
    expect([isActive('Health'), isActive('Scale'), isActive('$Regen'), isActive('Name')]).toEqual([true, true, true, false]);
    expect(fieldOf('$Shield')).not.toBeNull();
    expect(fieldOf('Mystery').textContent!.trim()).toBe('暂不支持的字段类型: mystery');

    await toggle('Name');
    await typeText('Name', '大块头');
    await toggle('Health');
    numberFieldOf(wrapper, '$Regen').vm.$emit('update:modelValue', 9);
    await toggle('Boss');
    await click('.override-save');

    expect(wrapper.emitted('save')).toEqual([
      [{ Scale: [2, 5], Name: '大块头', Boss: true, PropertyChange: [{ PropertyName: 'Regen', Value: 9 }] }],
    ]);
    expect(wrapper.emitted('update:modelValue')).toEqual([[false]]);
    expect(wrapper.emitted('cancel')).toHaveLength(1);
  });

  it('saves {} at once when opened with {}; cancel and the close button emit cancel only', async () => {
    const wrapper = await openEditor({ initialData: {} });
    await click('.override-cancel');
    await click('.el-dialog__headerbtn');
    expect(wrapper.emitted('cancel')).toHaveLength(2);
    expect(wrapper.emitted('save')).toBeUndefined();
    await click('.override-save');
    expect(wrapper.emitted('save')).toEqual([[{}]]);
  });

  it('is 70% wide on the mobile platform, and shows " 暂无可用属性配置 " for a class without fields', async () => {
    const wrapper = await openEditor({ classType: 'vehicle' }, true);
    expect(outer().style.width || outer().style.getPropertyValue('--el-dialog-width')).toContain('70%');
    expect(outer().querySelector('.override-editor-empty')!.textContent).toBe('暂无可用属性配置');
    expect(outer().querySelector('.override-copy')).toBeNull();
    await click('.override-save');
    expect(wrapper.emitted('save')).toBeUndefined();
  });

  it.each([
    ['an existing override', { Health: 5 }],
    ['an empty one', {}],
  ])('cannot save %s when the class has no fields', async (_, initialData) => {
    const wrapper = await openEditor({ classType: 'vehicle', initialData });
    expect(outer().querySelector<HTMLButtonElement>('.override-save')!.disabled).toBe(true);
    await click('.override-save');
    expect(wrapper.emitted('save')).toBeUndefined();
  });

  it.each<[string, TemplatesData | null]>([
    ['the templates cannot be read', null],
    ['an attribute entry has no property object', { attribute: [{ value: 'Health', class: ['zombie'] }] }],
  ])('shows the error and cannot save when %s', async (_, templates) => {
    if (templates) useTestResources(editorOptions(), templates);
    else vi.spyOn(resourceService, 'getTemplates').mockRejectedValue('模板文件无法读取');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const wrapper = await openEditor({ initialData: { Health: 5 } });
    expect(outer().querySelector('.override-editor-error')!.textContent).toContain('属性模板加载失败');
    expect(outer().querySelector('.override-editor-empty')).toBeNull();
    expect(outer().querySelector<HTMLButtonElement>('.override-save')!.disabled).toBe(true);
    await click('.override-save');
    expect(wrapper.emitted('save')).toBeUndefined();
    expect(error).toHaveBeenCalledWith('Failed to load attribute templates:', expect.anything());
  });

  it('keeps the newer opening when an earlier, slower load finishes last', async () => {
    let releaseFirst!: (templates: TemplatesData) => void;
    const templates = dialogTemplates();
    vi.spyOn(resourceService, 'getTemplates')
      .mockImplementationOnce(() => new Promise((resolve) => (releaseFirst = resolve)))
      .mockResolvedValue(templates);
    const wrapper = await openEditor({ classType: 'zombie', initialData: { Health: 1 } });
    await wrapper.setProps({ modelValue: false });
    await wrapper.setProps({ modelValue: true, classType: 'zombieCard', initialData: { Cost: 2 } });
    await flushPromises();
    releaseFirst(templates);
    await flushPromises();
    expect(fieldOf('Cost')).not.toBeNull();
    expect(fieldOf('Health')).toBeNull();
    await click('.override-save');
    expect(wrapper.emitted('save')).toEqual([[{ Cost: 2 }]]);
  });

  it('edits a nested override of an "attributes" field as class "zombie" and keeps it on save', async () => {
    const wrapper = await openEditor({ initialData: { Rider: { Health: 3 } } });
    await click('[data-field="Rider"] .attributes-field');
    expect(dialogs()).toHaveLength(2);
    const nested = dialogs()[1];
    expect(nested.querySelector('.el-dialog__title')!.textContent).toBe('编辑 骑手');
    expect(nested.querySelector('[data-field="Health"] .el-checkbox')!.classList.contains('is-checked')).toBe(true);
    await toggle('Invisible', nested);
    await click('[data-field="Invisible"] .el-switch', nested);
    await click('.override-save', nested);
    expect(dialogs()).toHaveLength(1);
    await click('.override-save');
    expect(wrapper.emitted('save')).toEqual([[{ Rider: { Health: 3, Invisible: true } }]]);
  });

  it('copies active fields and pastes the matching ones into another class after the preview', async () => {
    const source = await openEditor({ characterType: 'ZombieA', initialData: { Health: 7, Name: '', PropertyChange: [{ PropertyName: 'Regen', Value: 2 }] } });
    expect(outer().querySelector<HTMLButtonElement>('.override-paste')!.disabled).toBe(true);
    await click('.override-copy');
    expect(clipboards.override.getItems()).toEqual([{ Health: 7, Name: '', $Regen: 2 }]);
    source.unmount();

    const target = await openEditor({ classType: 'plant', characterType: 'Pea', initialData: {} });
    await click('.override-paste');
    const preview = target.findComponent(AttributeDialog);
    expect(preview.props('modelValue')).toBe(true);
    const previewBox = document.querySelector('.attribute-preview-tags')!;
    // Every field the paste writes is listed, the character property included.
    expect([...previewBox.querySelectorAll('.el-tag')].map((tag) => tag.textContent)).toEqual(['回复', '生命值']);
    await click('.preview-confirm', document.body);
    await flushPromises();
    expect(preview.props('modelValue')).toBe(false);
    expect(isActive('Health')).toBe(true);
    await click('.override-save');
    expect(target.emitted('save')).toEqual([[{ Health: 7, PropertyChange: [{ PropertyName: 'Regen', Value: 2 }] }]]);
    expect(clipboards.override.getCount()).toBe(1);
  });

  it('warns when nothing is active to copy or nothing in the clipboard fits', async () => {
    clipboards.override.copy({ Cost: 1 });
    const wrapper = await openEditor({ initialData: {} });
    expect(outer().querySelector<HTMLButtonElement>('.override-copy')!.disabled).toBe(true);
    await click('.override-paste');
    expect(wrapper.findComponent(AttributeDialog).props('modelValue')).toBe(false);
    expect(document.body.textContent).toContain('剪贴板中没有与当前类型匹配的属性覆盖字段');
  });
});

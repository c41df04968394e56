import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { failTestResources, useTestResources } from '../testing/fixtureResources';
import AttributeDialog from './AttributeDialog.vue';
import { editorOptions, editorTemplates } from './fixtures/editorTemplates';

beforeEach(() => useTestResources(editorOptions(), editorTemplates()));
afterEach(() => {
  document.body.innerHTML = '';
  vi.restoreAllMocks();
});

async function openPreview(overrideData: Record<string, unknown>, classType?: string) {
  const wrapper = mount(AttributeDialog, { props: { modelValue: true, overrideData, classType }, attachTo: document.body });
  await flushPromises();
  return wrapper;
}

const text = (selector: string) => document.querySelector(selector)?.textContent ?? null;
const click = async (selector: string) => {
  document.querySelector<HTMLElement>(selector)!.click();
  await flushPromises();
};

describe('AttributeDialog', () => {
  it('lists the attributes of the class by label and confirms with them only', async () => {
    const wrapper = await openPreview({ Scale: [1, 2], Cost: 5, $Regen: 1 });
    expect(text('.preview-title')).toBe('预览粘贴属性覆盖');
    expect(text('.preview-confirm-text')).toBe('即将粘贴以下属性覆盖配置：');
    expect([...document.querySelectorAll('.el-tag')].map((tag) => tag.textContent)).toEqual(['体型']);
    expect(text('.preview-warning')).toBe('确定要粘贴这些属性覆盖吗？');
    await click('.preview-confirm');
    expect(wrapper.emitted('confirm')).toEqual([[{ Scale: [1, 2] }]]);
  });

  it('shows that nothing fits, without a warning line; confirming does nothing, cancelling is reported', async () => {
    const wrapper = await openPreview({ $Regen: 1 }, 'zombie');
    expect(text('.attribute-preview-empty')).toBe('没有与当前类型兼容的字段');
    expect(text('.preview-warning')).toBeNull();
    await click('.preview-confirm');
    await click('.preview-cancel');
    expect(wrapper.emitted('confirm')).toBeUndefined();
    expect(wrapper.emitted('cancel')).toHaveLength(1);
  });

  it('logs a failure to read the templates and lists nothing', async () => {
    failTestResources('坏了');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await openPreview({ Health: 1 });
    expect(error).toHaveBeenCalledWith('Failed to load attribute templates:', '坏了');
    expect(text('.attribute-preview-empty')).toBe('没有与当前类型兼容的字段');
  });
});

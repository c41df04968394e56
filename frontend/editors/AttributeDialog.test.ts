import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import AttributeDialog from './AttributeDialog.vue';
import type { PreviewField } from './overrideFieldCopy';

afterEach(() => {
  document.body.innerHTML = '';
});

async function openPreview(fields: PreviewField[]) {
  const wrapper = mount(AttributeDialog, { props: { modelValue: true, fields }, attachTo: document.body });
  await flushPromises();
  return wrapper;
}

const text = (selector: string) => document.querySelector(selector)?.textContent ?? null;
const click = async (selector: string) => {
  document.querySelector<HTMLElement>(selector)!.click();
  await flushPromises();
};

describe('AttributeDialog', () => {
  it.each([
    ['attributes and character properties', [{ key: 'Scale', label: '体型' }, { key: '$Regen', label: '回复' }]],
    ['character properties only', [{ key: '$Regen', label: '回复' }]],
  ])('lists %s by label and can be confirmed', async (_, fields) => {
    const wrapper = await openPreview(fields);
    expect(text('.preview-title')).toBe('预览粘贴属性覆盖');
    expect(text('.preview-confirm-text')).toBe('即将粘贴以下属性覆盖配置：');
    expect([...document.querySelectorAll('.el-tag')].map((tag) => tag.textContent)).toEqual(fields.map((field) => field.label));
    expect(text('.preview-warning')).toBe('确定要粘贴这些属性覆盖吗？');
    await click('.preview-confirm');
    expect(wrapper.emitted('confirm')).toEqual([[]]);
  });

  it('shows that nothing fits, without a warning line; confirming does nothing, cancelling is reported', async () => {
    const wrapper = await openPreview([]);
    expect(text('.attribute-preview-empty')).toBe('没有与当前类型兼容的字段');
    expect(text('.preview-warning')).toBeNull();
    await click('.preview-confirm');
    await click('.preview-cancel');
    expect(wrapper.emitted('confirm')).toBeUndefined();
    expect(wrapper.emitted('cancel')).toHaveLength(1);
  });
});

import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import BaseDialog from './BaseDialog.vue';

afterEach(() => {
  document.body.innerHTML = '';
});

const body = () => document.querySelector('.el-dialog') as HTMLElement;
const click = (selector: string) => (document.querySelector(selector) as HTMLElement).click();

describe('BaseDialog', () => {
  it('shows its texts and slots and never closes itself', async () => {
    const wrapper = mount(BaseDialog, {
      props: { modelValue: true, confirmText: '即将粘贴<b>' },
      slots: { default: '<i class="entry">一</i>', summary: '<span class="sum">共一项</span>' },
      attachTo: document.body,
    });
    await nextTick();
    expect(body().querySelector('.preview-title')!.textContent).toBe('预览粘贴窗口');
    expect(body().querySelector('.preview-confirm-text')!.textContent).toBe('即将粘贴<b>');
    expect(body().querySelector('.preview-list .entry')).not.toBeNull();
    expect(body().querySelector('.sum')).not.toBeNull();
    expect(body().querySelector('.preview-warning')!.textContent).toBe('确定要粘贴这些内容吗？');
    click('.preview-confirm');
    click('.preview-cancel');
    click('.el-dialog__headerbtn');
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', code: 'Escape' }));
    await nextTick();
    expect(wrapper.emitted('confirm')).toHaveLength(1);
    expect(wrapper.emitted('cancel')).toHaveLength(3);
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    expect(body().style.display).not.toBe('none');
  });

  it('leaves out empty texts', async () => {
    mount(BaseDialog, { props: { modelValue: true, warningText: '' }, attachTo: document.body });
    await nextTick();
    expect(body().querySelector('.preview-confirm-text')).toBeNull();
    expect(body().querySelector('.preview-warning')).toBeNull();
  });
});

import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import UpdateDialog from './UpdateDialog.vue';
import type { UpdateInfo } from './useUpdatePrompt';

const info: UpdateInfo = { version: [0, 15], url: 'https://dl.example', versionString: '0.15<b>', message: '<img src=x onerror=alert(1)>修复' };

afterEach(() => {
  document.body.innerHTML = '';
});

async function shown(props: { info: UpdateInfo; mobile?: boolean }) {
  const wrapper = mount(UpdateDialog, {
    props: { modelValue: true, ...props },
    attachTo: document.body,
  });
  await nextTick();
  await nextTick();
  return wrapper;
}

describe('UpdateDialog', () => {
  it('shows the service texts as text, never as markup', async () => {
    await shown({ info });
    expect(document.querySelector('.update-title')!.textContent).toBe('发现新版本 v0.15<b>');
    expect(document.querySelector('.update-description')!.textContent).toBe(info.message);
    expect(document.querySelector('.update-info img')).toBeNull();
    expect(document.querySelector('.update-logo img')!.getAttribute('alt')).toBe('应用图标');
    expect(document.querySelector('.el-dialog__headerbtn')).toBeNull();
  });

  it.each([
    [false, '新版本已发布，包含功能改进和问题修复，推荐立即更新以获得最佳体验'],
    [true, '新版本包含改进与修复，推荐更新。'],
  ])('mobile %s shows its default note without a message', async (mobile, note) => {
    await shown({ info: { ...info, message: null }, mobile });
    expect(document.querySelector('.el-dialog__body')!.textContent).toContain(note);
    expect(document.querySelector('.update-logo') === null).toBe(mobile);
  });

  it('reports the two answers', async () => {
    const wrapper = await shown({ info });
    (document.querySelector('.update-postpone') as HTMLElement).click();
    (document.querySelector('.update-download') as HTMLElement).click();
    expect(Object.keys(wrapper.emitted())).toEqual(expect.arrayContaining(['postpone', 'download']));
  });
});

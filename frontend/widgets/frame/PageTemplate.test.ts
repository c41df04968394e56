import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { h } from 'vue';
import { isMobilePlatform } from '../../common/mobile';
import { fileManager } from '../../document/FileManager';
import PageTemplate from './PageTemplate.vue';

const KEYS = ['LevelName', 'Map'];

function mountFrame(mobile = false) {
  return mount(PageTemplate, {
    props: { title: '基础配置', description: '说明', loadTemplate: KEYS },
    slots: { default: () => h('p', { class: 'content' }), controls: () => h('button', { class: 'own-control' }) },
    global: { provide: { [isMobilePlatform]: mobile } },
    attachTo: document.body,
  });
}

const shownMessages = () => [...document.querySelectorAll('.el-message')].map((box) => box.textContent?.trim());

enableAutoUnmount(afterEach);
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = '';
});

describe('PageTemplate', () => {
  it('shows title, description, controls and the import button on the desktop', () => {
    const wrapper = mountFrame();
    expect(wrapper.find('.page-title').text()).toBe('基础配置');
    expect(wrapper.find('.page-description').text()).toBe('说明');
    expect(wrapper.find('.page-actions').text()).toBe('导入模板');
    expect(wrapper.find('.page-actions .own-control').exists()).toBe(true);
    expect(wrapper.find('.content').exists()).toBe(true);
  });

  it('shows no header at all on the mobile platform', () => {
    const wrapper = mountFrame(true);
    expect(wrapper.find('header').exists()).toBe(false);
    expect(wrapper.text()).not.toContain('导入模板');
    expect(wrapper.find('.content').exists()).toBe(true);
  });

  it.each([
    ['a file with the keys', () => Promise.resolve({ LevelName: 'x' }), '成功导入基础配置模板'],
    ['a cancelled dialog', () => Promise.resolve(null), undefined],
    [
      'a file without the keys',
      () => Promise.reject(new Error('所选文件中未找到基础配置相关的配置字段')),
      '导入失败: 所选文件中未找到基础配置相关的配置字段',
    ],
    ['a plain-string failure', () => Promise.reject('not allowed'), '导入失败: not allowed'],
  ])('"导入模板" with %s', async (_, answer, message) => {
    const importPartialData = vi.spyOn(fileManager, 'importPartialData').mockImplementation(answer);
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const wrapper = mountFrame();
    await wrapper.find('.import-template-button').trigger('click');
    await flushPromises();
    expect(importPartialData).toHaveBeenCalledWith(KEYS, '基础配置');
    expect(shownMessages()).toEqual(message ? [message] : []);
    expect(logged.mock.calls.map(([text]) => text)).toEqual(message?.startsWith('导入失败') ? ['导入基础配置模板失败:'] : []);
  });
});

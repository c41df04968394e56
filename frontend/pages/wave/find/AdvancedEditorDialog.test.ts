import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import { contextManager } from '../../../document/ContextManager';
import { recordFeedback } from '../../../testing/feedbackRecord';
import { testOptions, useTestResources } from '../../../testing/fixtureResources';
import AdvancedEditorDialog from './AdvancedEditorDialog.vue';

enableAutoUnmount(afterEach);
beforeEach(() => {
  recordFeedback();
  useTestResources({ ...testOptions(), zombie: [{ value: 'Basic', label: '普通' }], map: [{ value: 'Frontlawn', size: '9x5' }] });
  contextManager.context.data = {};
});
afterEach(() => vi.restoreAllMocks());

const WAVES = [
  { Spawn: [{ Zombie: 'Basic', Line: -1, Num: 2, Override: { Hp: 1 } }] },
  { Spawn: [{ Zombie: '<b>怪</b>', Line: 3 }] },
];

async function show() {
  const wrapper = mount(AdvancedEditorDialog, {
    props: { modelValue: true, waveData: structuredClone(WAVES), flagWaveInterval: 1 },
    attachTo: document.body,
  });
  await flushPromises();
  return wrapper;
}

const texts = (selector: string) => [...document.body.querySelectorAll(selector)].map((element) => element.textContent?.trim());
const press = async (selector: string) => {
  (document.body.querySelector(selector) as HTMLElement).click();
  await flushPromises();
};

describe('AdvancedEditorDialog', () => {
  it('lists every fixed spawn on opening, with its round, wave, label as text and details', async () => {
    await show();
    expect(texts('.advanced-find .el-dialog__title')).toEqual(['查找编辑']);
    expect(texts('.find-count')).toEqual(['2 个结果']);
    expect(texts('.find-result .el-tag')).toEqual(['第1轮', '第1波', '第2轮', '第2波']);
    expect(texts('.find-result-label')).toEqual(['普通', '<b>怪</b>']);
    expect(document.body.querySelector('.find-result-label b')).toBeNull();
    expect(document.body.querySelector('.find-result-label.has-override')?.textContent).toBe('普通');
    expect(texts('.find-result-details')).toEqual(['行数：随机 | 数量：2', '行数：3']);
  });

  it('shows the range select outside "all", the invert state, and why there are no hits', async () => {
    await show();
    expect(document.body.querySelector('.find-range')).toBeNull();
    await press('.find-scope-wave');
    expect(document.body.querySelector('.find-range')).not.toBeNull();
    expect(texts('.find-empty')).toEqual(['未找到匹配的僵尸']);
    expect(document.body.querySelector('.find-batch')?.hasAttribute('disabled')).toBe(true);
    await press('.find-invert');
    await nextTick();
    expect(texts('.find-invert')).toEqual(['反选中']);
    expect(document.body.querySelector('.find-invert')?.classList).toContain('el-button--warning');
  });
});

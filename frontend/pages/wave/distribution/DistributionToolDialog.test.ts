import { enableAutoUnmount, flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { ElCheckbox, ElSelect } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref } from 'vue';
import { recordFeedback, type FeedbackRecord } from '../../../testing/feedbackRecord';
import { installFakeHost } from '../../../testing/fakeHost';
import { testOptions, useTestResources } from '../../../testing/fixtureResources';
import DistributionToolDialog from './DistributionToolDialog.vue';

enableAutoUnmount(afterEach);
let feedback: FeedbackRecord;
beforeEach(() => {
  feedback = recordFeedback();
  useTestResources({ ...testOptions(), zombie: [{ value: 'Basic', label: '普通', wavePointCost: 50 }] });
  installFakeHost({
    load_zombie_distribution_templates: () => [
      { id: '1', name: '<i>斜</i>', zombiePool: [], intensityCurve: [], createdAt: 'c' },
    ],
  });
});
afterEach(() => vi.restoreAllMocks());

function make(modelValue: boolean) {
  return mount(DistributionToolDialog, { props: { modelValue, waveData: [{}, {}], flagWaveInterval: 1 }, attachTo: document.body });
}

const inBody = (selector: string) => document.body.querySelector(selector);

/** The tool, open, inside a page kept alive behind another one: `shown` shows the page, `open` the tool. */
function keptOnPage() {
  const open = ref(true);
  const shown = ref(true);
  const Page = defineComponent({ setup: () => () => h(DistributionToolDialog, { modelValue: open.value, waveData: [{}, {}, {}, {}], flagWaveInterval: 2 }) });
  const Other = defineComponent({ setup: () => () => h('i') });
  const Host = defineComponent({ setup: () => () => h(KeepAlive, null, [shown.value ? h(Page, { key: 'wave' }) : h(Other, { key: 'other' })]) });
  return { wrapper: mount(Host, { attachTo: document.body }), open, shown };
}

async function addToPool(wrapper: VueWrapper): Promise<void> {
  wrapper.findComponent({ name: 'PoolPanel' }).vm.$emit('update:zombie', 'Basic');
  await nextTick();
  (inBody('.dist-pool-add-button') as HTMLElement).click();
  await nextTick();
}

const roundShown = () => (inBody('.distribution-round input') as HTMLInputElement | null)?.value;

/** Opened at once: the dialog shows, and its body's parts mount in the frames after. */
async function show() {
  const wrapper = make(true);
  await vi.waitFor(() => expect(inBody('.distribution-tool .operations-heading')).not.toBeNull());
  await flushPromises();
  return wrapper;
}

describe('DistributionToolDialog', () => {
  it('made ahead while closed, builds its body outside the page and reads the templates only when first shown', async () => {
    const read = vi.fn(() => []);
    installFakeHost({ load_zombie_distribution_templates: read });
    const wrapper = make(false);
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'CurveEditor' }).exists()).toBe(true));
    expect(inBody('.distribution-body')).toBeNull();
    expect(read).not.toHaveBeenCalled();
    const pool = wrapper.findComponent({ name: 'PoolPanel' }).element;

    await wrapper.setProps({ modelValue: true });
    await flushPromises();
    expect(inBody('.distribution-tool .distribution-body .dist-pool-panel')).toBe(pool);
    expect(read).toHaveBeenCalledTimes(1);
    await wrapper.setProps({ modelValue: false });
    await wrapper.setProps({ modelValue: true });
    await flushPromises();
    expect(read).toHaveBeenCalledTimes(1);
  });

  it('shows its panels, the empty pool and the template names as text', async () => {
    const wrapper = await show();
    expect(inBody('.distribution-tool .el-dialog__title')?.textContent).toBe('固定出怪散布工具');
    expect(inBody('.dist-pool-empty')?.textContent?.trim()).toBe('暂无僵尸，请先添加僵尸到池中');
    expect(inBody('.distribution-start')?.hasAttribute('disabled')).toBe(true);
    expect(inBody('.operations-heading')?.textContent).toBe('散布操作');
    const select = wrapper.findAllComponents(ElSelect).find((each) => each.props('placeholder') === '选择模板');
    select?.vm.toggleMenu();
    await flushPromises();
    const name = inBody('.distribution-template-options .dist-template-name');
    expect(name?.textContent).toBe('<i>斜</i>');
    expect(name?.querySelector('i')).toBeNull();
  });

  it('previews the pool and the curve in the save dialog, saving only with a name', async () => {
    const wrapper = await show();
    wrapper.findComponent({ name: 'PoolPanel' }).vm.$emit('update:zombie', 'Basic');
    wrapper.findComponent({ name: 'PoolPanel' }).vm.$emit('update:count', 3);
    await nextTick();
    (inBody('.dist-pool-add-button') as HTMLElement).click();
    await nextTick();
    expect(inBody('.dist-pool-entry-label')?.textContent).toBe('普通');
    (inBody('.dist-template-save-open') as HTMLElement).click();
    await flushPromises();
    expect(inBody('.dist-template-preview-pool')?.textContent).toBe('1种僵尸，共3个');
    expect(inBody('.dist-template-preview-curve')?.textContent).toBe('2个控制点');
    expect(inBody('.dist-template-save-confirm')?.hasAttribute('disabled')).toBe(true);
    const input = inBody('.dist-template-save-name input') as HTMLInputElement;
    expect([input.placeholder, input.maxLength]).toEqual(['请输入模板名称', 20]);
  });

  it('lists a long template file a page at a time, and filters it by the typed name', { timeout: 60_000 }, async () => {
    const many = Array.from({ length: 120 }, (_, i) => ({ id: String(i), name: `模板${i}`, zombiePool: [], intensityCurve: [], createdAt: 'c' }));
    installFakeHost({ load_zombie_distribution_templates: () => many });
    const wrapper = await show();
    const select = wrapper.findAllComponents(ElSelect).find((each) => each.props('placeholder') === '选择模板');
    select?.vm.toggleMenu();
    await flushPromises();
    const names = () => [...document.body.querySelectorAll('.distribution-template-options .dist-template-name')].map((each) => each.textContent);
    expect(names()).toHaveLength(50);
    expect(inBody('.distribution-template-options .dist-template-pager')).not.toBeNull();
    select?.props('filterMethod')?.('模板11');
    await flushPromises();
    expect(names()).toEqual(['模板11', '模板110', '模板111', '模板112', '模板113', '模板114', '模板115', '模板116', '模板117', '模板118', '模板119']);
    expect(inBody('.distribution-template-options .dist-template-pager')).toBeNull();
  });

  it('a new showing of the wave page begins it anew and reads the template file again, mended meanwhile', async () => {
    const answers = [() => Promise.reject('解析模板文件失败: bad'), () => [{ id: '1', name: '甲', zombiePool: [], intensityCurve: [], createdAt: 'c' }]];
    const read = vi.fn(() => answers.shift()?.());
    installFakeHost({ load_zombie_distribution_templates: read });
    const { wrapper, open, shown } = keptOnPage();
    await vi.waitFor(() => expect(inBody('.distribution-tool .operations-heading')).not.toBeNull());
    await flushPromises();
    expect(feedback.messages).toEqual(['error: 加载模板失败: 解析模板文件失败: bad']);
    await addToPool(wrapper);
    wrapper.findComponent({ name: 'CurveEditor' }).vm.$emit('preset', 'early');
    wrapper.findComponent(ElCheckbox).vm.$emit('update:modelValue', true);
    wrapper.findAllComponents({ name: 'NumberInput' }).find((each) => each.classes('distribution-round'))?.vm.$emit('update:modelValue', 2);
    await flushPromises();
    expect([inBody('.dist-pool-entry'), inBody('.distribution-random.is-checked'), roundShown()]).toEqual([expect.anything(), expect.anything(), '2']);
    const body = inBody('.distribution-body');

    for (const step of [() => (open.value = false), () => (shown.value = false), () => (shown.value = true), () => (open.value = true)]) {
      step();
      await flushPromises();
    }
    expect([inBody('.dist-pool-empty'), inBody('.distribution-random.is-checked'), roundShown()]).toEqual([expect.anything(), null, '1']);
    expect(read).toHaveBeenCalledTimes(2);
    // The same tool, kept with its page.
    expect(inBody('.distribution-body')).toBe(body);
    const select = wrapper.findAllComponents(ElSelect).find((each) => each.props('placeholder') === '选择模板');
    select?.vm.toggleMenu();
    await flushPromises();
    expect([...document.body.querySelectorAll('.distribution-template-options .dist-template-name')].map((each) => each.textContent)).toEqual(['甲']);
    // The curve began anew too: the save dialog's preview counts its points.
    await addToPool(wrapper);
    (inBody('.dist-template-save-open') as HTMLElement).click();
    await flushPromises();
    expect(inBody('.dist-template-preview-curve')?.textContent).toBe('2个控制点');
  });

  it('focuses the name of the template being renamed with its text selected', async () => {
    const wrapper = await show();
    const select = wrapper.findAllComponents(ElSelect).find((each) => each.props('placeholder') === '选择模板');
    select?.vm.toggleMenu();
    await flushPromises();
    (inBody('.distribution-template-options .dist-template-rename') as HTMLElement).click();
    await flushPromises();
    const input = inBody('.distribution-template-options .dist-template-name-input input') as HTMLInputElement;
    expect(document.activeElement).toBe(input);
    expect([input.selectionStart, input.selectionEnd]).toEqual([0, '<i>斜</i>'.length]);
  });
});

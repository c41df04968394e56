import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { isMobilePlatform } from '../../common/mobile';
import { resetStore } from '../../testing/resetStore';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import RegionField from './RegionField.vue';

beforeEach(async () => {
  useTestResources({ ...testOptions(), map: [{ value: 'Frontlawn', size: '9x5' }, { value: 'Roof', size: '8x6' }] });
  await resetStore({});
});
afterEach(() => {
  vi.restoreAllMocks();
  document.body.innerHTML = '';
});

const unset = { modelValue: { x: 0, y: 0, z: 0, w: 0 } };

async function shown(props: Record<string, unknown> = unset, mobile = false) {
  const wrapper = mount(RegionField, { props, attachTo: document.body, global: { provide: { [isMobilePlatform]: mobile } } });
  await flushPromises();
  return wrapper;
}
const cell = (wrapper: VueWrapper, column: number, row: number) => wrapper.find(`[data-col="${column}"][data-row="${row}"]`);
const marked = (wrapper: VueWrapper, marker: string) =>
  wrapper.findAll(`.${marker}`).map((element) => [Number(element.attributes('data-col')), Number(element.attributes('data-row'))]);
const emitted = (wrapper: VueWrapper) => wrapper.emitted('update:modelValue') ?? [];

describe('RegionField', () => {
  it.each([
    ['the lawn of the document map', { Map: 'Roof' }, {}, 48],
    ['the front lawn for an empty map', { Map: '' }, {}, 45],
    ['the given grid size', { Map: 'Roof' }, { gridSize: { cols: 3, rows: 2 } }, 6],
  ])('draws %s', async (_case, level, props, cells) => {
    await resetStore(level);
    const wrapper = await shown(props);
    expect(wrapper.findAll('.region-cell')).toHaveLength(cells);
  });

  it('shows the default region for an unset value without reporting it', async () => {
    const wrapper = await shown();
    expect(wrapper.findAll('.in-region')).toHaveLength(20);
    expect(marked(wrapper, 'region-start')).toEqual([[6, 1]]);
    expect(emitted(wrapper)).toEqual([]);
  });

  it('shows a stored region and reports it once', async () => {
    const wrapper = await shown({ modelValue: { x: 1, y: 2, z: 2, w: 3 } });
    expect(marked(wrapper, 'in-region')).toEqual([[1, 2], [2, 2], [1, 3], [2, 3]]);
    expect(emitted(wrapper)).toEqual([[{ x: 1, y: 2, z: 2, w: 3 }]]);
  });

  it('draws with the mouse and keeps the drawn corners until release', async () => {
    const wrapper = await shown();
    await cell(wrapper, 8, 4).trigger('mousedown');
    await cell(wrapper, 7, 3).trigger('mouseenter');
    await cell(wrapper, 6, 2).trigger('mouseenter');
    expect(marked(wrapper, 'region-start')).toEqual([[8, 4]]);
    expect(marked(wrapper, 'region-end')).toEqual([[6, 2]]);
    document.dispatchEvent(new MouseEvent('mouseup'));
    await wrapper.vm.$nextTick();
    expect(emitted(wrapper)).toEqual([
      [{ x: 8, y: 4, z: 8, w: 4 }],
      [{ x: 8, y: 4, z: 7, w: 3 }],
      [{ x: 8, y: 4, z: 6, w: 2 }],
      [{ x: 6, y: 2, z: 8, w: 4 }],
    ]);
    await cell(wrapper, 1, 1).trigger('mouseenter');
    expect(emitted(wrapper)).toHaveLength(4);
  });

  it('draws with a finger through pointer events, finding cells by position', async () => {
    const wrapper = await shown(unset, true);
    await cell(wrapper, 2, 2).trigger('pointerdown');
    const hit = vi.spyOn(document, 'elementFromPoint').mockReturnValue(cell(wrapper, 4, 3).element);
    document.dispatchEvent(new PointerEvent('pointermove', { clientX: 1, clientY: 1 }));
    document.dispatchEvent(new PointerEvent('pointerup'));
    hit.mockReturnValue(cell(wrapper, 5, 4).element);
    document.dispatchEvent(new PointerEvent('pointermove', { clientX: 1, clientY: 1 }));
    await wrapper.vm.$nextTick();
    expect(emitted(wrapper).at(-1)).toEqual([{ x: 2, y: 2, z: 4, w: 3 }]);
    expect(emitted(wrapper)).toHaveLength(2);
  });

  it.each([false, true])('removes every document listener on unmount (mobile %s)', async (mobile) => {
    const added = vi.spyOn(document, 'addEventListener');
    const removed = vi.spyOn(document, 'removeEventListener');
    const wrapper = await shown(unset, mobile);
    await cell(wrapper, 1, 1).trigger(mobile ? 'pointerdown' : 'mousedown');
    wrapper.unmount();
    for (const [type, listener] of added.mock.calls) {
      expect(removed.mock.calls.some(([removedType, removedListener]) => removedType === type && removedListener === listener)).toBe(true);
    }
    expect(added.mock.calls.length).toBeGreaterThanOrEqual(2);
  });
});

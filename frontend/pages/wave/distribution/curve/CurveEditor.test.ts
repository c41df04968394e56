import { enableAutoUnmount, mount, type VueWrapper } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import CurveEditor from './CurveEditor.vue';
import type { IntensityCurve } from '../distributionTypes';

enableAutoUnmount(afterEach);
let messages: string[] = [];
beforeEach(() => {
  messages = [];
  for (const kind of ['success', 'warning'] as const) {
    vi.spyOn(ElMessage, kind).mockImplementation(((text: string) => void messages.push(`${kind}: ${text}`)) as never);
  }
});
afterEach(() => vi.restoreAllMocks());

// The canvas is shown 200 × 100 from the page's top left corner.
const BOX = { left: 0, top: 0, width: 200, height: 100, right: 200, bottom: 100, x: 0, y: 0, toJSON: () => ({}) };

function show(curve: IntensityCurve): { wrapper: VueWrapper; changes: () => number } {
  const wrapper = mount(CurveEditor, { props: { curve }, attachTo: document.body });
  vi.spyOn(wrapper.find('canvas').element, 'getBoundingClientRect').mockReturnValue(BOX as DOMRect);
  return { wrapper, changes: () => wrapper.emitted('changed')?.length ?? 0 };
}

/** Fires a pointer event at a place in curve units. */
async function fire(wrapper: VueWrapper, type: string, x: number, y: number, button = 0): Promise<void> {
  const init = { clientX: x * 200, clientY: (1 - y) * 100, button, bubbles: true, cancelable: true };
  const event = type === 'contextmenu' ? new MouseEvent(type, init) : new PointerEvent(type, init);
  wrapper.find('canvas').element.dispatchEvent(event);
  await nextTick();
}

const flat = (): IntensityCurve => [
  { x: 0, y: 0.5 },
  { x: 0.5, y: 0.5 },
  { x: 1, y: 0.5 },
];

/** Records each drawing call on a canvas, with a context that takes any style. */
function recordDrawing(): string[] {
  const calls: string[] = [];
  const record = (name: string | symbol) => (...args: unknown[]) => void calls.push(`${String(name)}(${args.join(',')})`);
  const context = new Proxy({}, { get: (_target, name) => record(name), set: () => true });
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(context as never);
  return calls;
}

describe('CurveEditor', () => {
  it('adds a point where the main button presses an empty spot and drags it', async () => {
    const curve = flat();
    const { wrapper, changes } = show(curve);
    await fire(wrapper, 'pointerdown', 0.25, 0.9);
    await fire(wrapper, 'pointermove', 0.3, 1.4);
    await fire(wrapper, 'pointerleave', 0.3, 1.4);
    await fire(wrapper, 'pointermove', 0.9, 0.1);
    expect(curve).toEqual([{ x: 0, y: 0.5 }, { x: 0.3, y: 1 }, { x: 0.5, y: 0.5 }, { x: 1, y: 0.5 }]);
    expect(changes()).toBe(2);
  });

  it.each([
    ['the first point sideways stays at x 0', 0, 0.5, 0.3, 0.8, { x: 0, y: 0.8 }],
    ['the last point only moves up and down', 1, 0.5, 0.4, -1, { x: 1, y: 0 }],
    ['an inner point past its neighbour stops 0.01 before it', 0.5, 0.5, 1, 0.5, { x: 0.99, y: 0.5 }],
  ])('dragging: %s', async (_case, fromX, fromY, toX, toY, moved) => {
    const curve = flat();
    const { wrapper } = show(curve);
    const index = curve.findIndex((point) => point.x === fromX);
    await fire(wrapper, 'pointerdown', fromX, fromY);
    await fire(wrapper, 'pointermove', toX, toY);
    await fire(wrapper, 'pointerup', toX, toY);
    expect(curve).toHaveLength(3);
    expect(curve[index].x).toBeCloseTo(moved.x, 10);
    expect(curve[index].y).toBeCloseTo(moved.y, 10);
  });

  it('ignores other buttons', async () => {
    const curve = flat();
    const { wrapper, changes } = show(curve);
    await fire(wrapper, 'pointerdown', 0.25, 0.9, 2);
    expect([curve.length, changes()]).toEqual([3, 0]);
  });

  it.each([
    ['an empty spot changes nothing', 0.25, 0.9, 3, []],
    ['an inner point is deleted', 0.5, 0.5, 2, ['success: 控制点已删除']],
    ['an endpoint stays', 1, 0.52, 3, ['warning: 不能删除端点']],
  ])('a right click on %s', async (_case, x, y, length, shown) => {
    const curve = flat();
    const { wrapper } = show(curve);
    const event = new MouseEvent('contextmenu', { clientX: x * 200, clientY: (1 - y) * 100, button: 2, bubbles: true, cancelable: true });
    wrapper.find('canvas').element.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect([curve.length, messages]).toEqual([length, shown]);
  });

  it('draws at the device pixel ratio, again when the window is resized', async () => {
    const calls = recordDrawing();
    vi.stubGlobal('devicePixelRatio', 2);
    const { wrapper } = show(flat());
    window.dispatchEvent(new Event('resize'));
    const canvas = wrapper.find('canvas').element as HTMLCanvasElement;
    expect([canvas.width, canvas.height]).toEqual([400, 200]);
    expect(calls).toContain('setTransform(2,0,0,2,0,0)');
    // Three points: two Bézier segments, then a dot on each point.
    expect(calls.filter((call) => call.startsWith('bezierCurveTo'))).toHaveLength(2);
    expect(calls.filter((call) => call.startsWith('arc'))).toEqual(['arc(0,50,4,0,6.283185307179586)', 'arc(100,50,4,0,6.283185307179586)', 'arc(200,50,4,0,6.283185307179586)']);
    vi.unstubAllGlobals();
  });

  it('draws itself when mounted and whenever the canvas changes size, and stops watching it when unmounted', async () => {
    const calls = recordDrawing();
    const observers: { callback: () => void; observed: Element[]; disconnect: () => void }[] = [];
    vi.stubGlobal(
      'ResizeObserver',
      vi.fn((callback: () => void) => {
        const observer = { callback, observed: [] as Element[], observe: (element: Element) => observer.observed.push(element), disconnect: vi.fn() };
        observers.push(observer);
        return observer;
      }),
    );
    const box = vi.spyOn(HTMLCanvasElement.prototype, 'getBoundingClientRect').mockReturnValue(BOX as DOMRect);
    const wrapper = mount(CurveEditor, { props: { curve: flat() }, attachTo: document.body });
    const canvas = wrapper.find('canvas').element as HTMLCanvasElement;
    expect([canvas.width, canvas.height, calls.filter((call) => call.startsWith('arc')).length]).toEqual([200, 100, 3]);
    expect(observers.map(({ observed }) => observed)).toEqual([[canvas]]);

    box.mockReturnValue({ ...BOX, width: 320, right: 320 } as DOMRect);
    observers[0].callback();
    expect([canvas.width, canvas.height, calls.filter((call) => call.startsWith('arc')).length]).toEqual([320, 100, 6]);
    wrapper.unmount();
    expect(observers[0].disconnect).toHaveBeenCalled();
    vi.unstubAllGlobals();
  });

  it('offers the four presets by name', async () => {
    const { wrapper } = show(flat());
    const buttons = wrapper.findAll('.curve-presets button');
    expect(buttons.map((button) => button.text())).toEqual(['平衡出怪', '常规出怪', '前期出怪', '逐增出怪']);
    await buttons[3].trigger('click');
    expect(wrapper.emitted('preset')).toEqual([['increasing']]);
  });
});

import { afterEach, describe, expect, it, vi } from 'vitest';
import { afterPress } from './afterPress';

const send = (type: string, init: PointerEventInit & KeyboardEventInit = {}) =>
  document.body.dispatchEvent(new (type.startsWith('key') ? KeyboardEvent : PointerEvent)(type, { bubbles: true, ...init }));
const nextTask = () => new Promise((resolve) => setTimeout(resolve));

afterEach(() => {
  send('pointerup');
  send('keyup', { key: ' ' });
});

describe('afterPress', () => {
  it('swaps at once when nothing is pressed', () => {
    const swap = vi.fn();
    afterPress(swap);
    expect(swap).toHaveBeenCalledOnce();
  });

  it.each([
    ['a pointer press', 'pointerdown', {}, 'pointerup', {}],
    ['a pointer press cancelled', 'pointerdown', {}, 'pointercancel', {}],
    ['a pointer arriving pressed', 'pointerover', { buttons: 1 }, 'pointerup', {}],
    ['a held Space', 'keydown', { key: ' ' }, 'keyup', { key: ' ' }],
  ])('waits for %s to end and for the click its release gives', async (_, down, downInit, up, upInit) => {
    const order: string[] = [];
    send(down, downInit);
    afterPress(() => order.push('swap'));
    await nextTask();
    expect(order).toEqual([]);
    send(up, upInit);
    order.push('click');
    expect(order).toEqual(['click']);
    await nextTask();
    expect(order).toEqual(['click', 'swap']);
  });

  it('takes a pointer arriving with no button down for no press', () => {
    send('pointerover', { buttons: 0 });
    const swap = vi.fn();
    afterPress(swap);
    expect(swap).toHaveBeenCalledOnce();
  });

  it.each(['Enter', 'a'])('takes %s, which acts on its press, for no press under way', (key) => {
    send('keydown', { key });
    const swap = vi.fn();
    afterPress(swap);
    expect(swap).toHaveBeenCalledOnce();
  });

  it.each([
    ['the window loses the focus', () => window.dispatchEvent(new FocusEvent('blur'))],
    ['the pointer moves with no button down', () => send('pointermove', { buttons: 0 })],
  ])('ends a press whose release never reaches the page when %s', async (_, end) => {
    const swap = vi.fn();
    send('pointerdown');
    afterPress(swap);
    end();
    await nextTask();
    expect(swap).toHaveBeenCalledOnce();
  });

  it('ends no press when a control loses the focus', async () => {
    const swap = vi.fn();
    const button = document.body.appendChild(document.createElement('button'));
    button.focus();
    send('pointerdown');
    afterPress(swap);
    button.blur();
    await nextTask();
    expect(swap).not.toHaveBeenCalled();
    button.remove();
  });
});

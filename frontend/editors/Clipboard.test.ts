import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, reactive } from 'vue';
import { Clipboard, clipboards } from './Clipboard';
import { useClipboard, type ClipboardAccess } from './useClipboard';

afterEach(() => {
  for (const clipboard of Object.values(clipboards)) clipboard.clear();
  vi.restoreAllMocks();
});

describe('Clipboard', () => {
  it('holds independent copies: of a list each element, of any other value one item', () => {
    const clipboard = new Clipboard();
    const event = reactive({ EventName: 'A', Value: { List: [1] } });
    clipboard.copy([event, { EventName: 'B' }]);
    event.Value.List.push(2);
    expect(clipboard.getItems()).toEqual([{ EventName: 'A', Value: { List: [1] } }, { EventName: 'B' }]);
    clipboard.copy(event);
    expect(clipboard.getCount()).toBe(1);
    const [first] = clipboard.getItems() as (typeof event)[];
    first.Value.List.push(3);
    expect(clipboard.getItems()).toEqual([{ EventName: 'A', Value: { List: [1, 2] } }]);
  });

  it('keeps keys such as "__proto__" as own data through copy and paste', () => {
    const clipboard = new Clipboard();
    clipboard.copy(JSON.parse('{"__proto__":{"x":1},"constructor":2}'));
    const [item] = clipboard.getItems() as object[];
    expect(Object.keys(item)).toEqual(['__proto__', 'constructor']);
    expect(Object.getPrototypeOf(item)).toBe(Object.prototype);
  });

  it('tells its listeners of every change; a throwing listener does not stop the others', () => {
    const clipboard = new Clipboard();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const heard: object[] = [];
    clipboard.addListener(() => {
      throw new Error('broken');
    });
    const remove = clipboard.addListener((state) => heard.push(state));
    clipboard.copy([1, 2]);
    clipboard.clear();
    remove();
    clipboard.copy(3);
    expect(heard).toEqual([{ isEmpty: false, count: 2 }, { isEmpty: true, count: 0 }]);
    expect(error).toHaveBeenCalledWith('Clipboard listener error:', expect.any(Error));
  });
});

describe('useClipboard', () => {
  const mountUser = (kind: string) => {
    let access!: ClipboardAccess;
    const wrapper = mount(defineComponent({ setup: () => ((access = useClipboard(kind)), () => h('div')) }));
    return { wrapper, access: () => access };
  };

  it('shares one clipboard per kind between components and keeps their state current', () => {
    const first = mountUser('override');
    const second = mountUser('override');
    const other = mountUser('trigger');
    first.access().copy({ Health: 1 });
    expect(second.access().state).toEqual({ isEmpty: false, count: 1 });
    expect(other.access().state).toEqual({ isEmpty: true, count: 0 });
    expect(second.access().paste()).toEqual([{ Health: 1 }]);
    expect(second.access().paste()[0]).not.toBe(second.access().paste()[0]);
    expect(first.access().state.count).toBe(1);
  });

  it('stops listening when unmounted', () => {
    const user = mountUser('spawn');
    user.wrapper.unmount();
    clipboards.spawn.copy([1]);
    expect(user.access().state.isEmpty).toBe(true);
    expect(clipboards.spawn.listeners.size).toBe(0);
  });

  it('pastes [] from an empty clipboard and refuses unknown kinds', () => {
    expect(mountUser('dynamicSpawn').access().paste()).toEqual([]);
    expect(() => useClipboard('constructor')).toThrow('Clipboard type "constructor" not found.');
  });
});

import { mount } from '@vue/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { defineComponent, h, nextTick } from 'vue';
import type { LazyCode } from '../../common/lazyCode';
import { useStandInSelect } from './useStandInSelect';

/** A select whose real code is `code`: an <i> while drawn, a <b> once real. */
function selectWith(code: LazyCode<unknown>) {
  return defineComponent({
    setup() {
      const { standingIn: drawn, reach } = useStandInSelect({ code });
      return () => (drawn() ? h('i', { onClick: () => reach('click') }) : h('b'));
    },
  });
}

function deferred() {
  let settle = { resolve: (): void => undefined, reject: (): void => undefined };
  const promise = new Promise<void>((resolve, reject) => (settle = { resolve: () => resolve(), reject: () => reject(new Error('no chunk')) }));
  return { promise, ...settle };
}

describe('a drawn select whose real code loads apart', () => {
  it('stays drawn until the code is in, then turns real', async () => {
    const load = deferred();
    const wrapper = mount(selectWith({ current: () => undefined, load: () => load.promise }));
    await wrapper.find('i').trigger('click');
    expect(wrapper.find('i').exists()).toBe(true);
    load.resolve();
    await vi.waitFor(() => expect(wrapper.find('b').exists()).toBe(true));
  });

  it('turns real at once when the code is already in', async () => {
    const load = vi.fn(() => Promise.resolve());
    const wrapper = mount(selectWith({ current: () => 'code', load }));
    await wrapper.find('i').trigger('click');
    expect(wrapper.find('b').exists()).toBe(true);
    expect(load).not.toHaveBeenCalled();
  });

  it('stays drawn when the code fails to load, and tries again at the next reach', async () => {
    const attempts = [deferred(), deferred()];
    const load = vi.fn(() => attempts[load.mock.calls.length - 1].promise);
    const wrapper = mount(selectWith({ current: () => undefined, load }));
    await wrapper.find('i').trigger('click');
    attempts[0].reject();
    await nextTick();
    expect(wrapper.find('i').exists()).toBe(true);
    await wrapper.find('i').trigger('click');
    attempts[1].resolve();
    await vi.waitFor(() => expect(wrapper.find('b').exists()).toBe(true));
    expect(load).toHaveBeenCalledTimes(2);
  });
});

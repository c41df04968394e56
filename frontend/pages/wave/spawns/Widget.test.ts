import { enableAutoUnmount, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { testOptions, useTestResources } from '../../../testing/fixtureResources';
import Widget from './Widget.vue';

enableAutoUnmount(afterEach);

describe('Widget', () => {
  it('lists the override by its labels, centred 10 px above its target', async () => {
    useTestResources(testOptions(), { attribute: [{ value: 'Hp', label: '血量' }, { value: 'Speed', label: '速度' }] });
    const target = document.createElement('span');
    target.getBoundingClientRect = () => ({ left: 100, top: 200, width: 40, height: 20 }) as DOMRect;
    mount(Widget, { props: { visible: true, override: { Hp: 500, Speed: [1, 2], Other: 3 }, targetElement: target } });
    await vi.waitFor(() => expect(document.querySelector('.override-tooltip')?.getAttribute('style')).toContain('left: 120px'));
    const tooltip = document.querySelector('.override-tooltip') as HTMLElement;
    expect(tooltip.style.top).toBe('190px');
    expect([...tooltip.children].map((line) => line.textContent)).toEqual(['属性覆盖', '血量：500', '速度：1 ~ 2']);
  });
});

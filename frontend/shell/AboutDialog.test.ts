import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import AboutDialog from './AboutDialog.vue';
import { fourPartVersion } from '../common/version';

describe('AboutDialog', () => {
  it('shows the four-part version and asks for a check without closing', async () => {
    const wrapper = mount(AboutDialog, {
      props: { modelValue: true },
      attachTo: document.body,
    });
    await nextTick();
    await nextTick();
    expect(document.querySelector('.about-version')!.textContent).toContain('版本 0.14.0.3');
    (document.querySelector('.about-check-update') as HTMLElement).click();
    expect(wrapper.emitted('check-update')).toHaveLength(1);
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    wrapper.unmount();
  });

  it.each([
    [[1], '1.0.0.0'],
    [[0, 14, 0, 3, 9], '0.14.0.3'],
  ])('pads or cuts %j to %s', (version, text) => {
    expect(fourPartVersion(version)).toBe(text);
  });
});

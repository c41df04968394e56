import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import OpenFileButton from './OpenFileButton.vue';

/** The real drop-down's chunk loads for real: on a busy machine that can take a while. */

afterEach(() => {
  document.body.innerHTML = '';
});

function mountButton(recentFiles: string[] = ['/levels/a.json']) {
  return mount(OpenFileButton, { props: { recentFiles }, attachTo: document.body });
}

const parts = () => document.querySelectorAll<HTMLElement>('.open-button .el-button-group > .el-button');

describe('OpenFileButton', () => {
  it('is drawn as the split button, without the drop-down behind it', () => {
    const wrapper = mountButton();
    expect(parts()).toHaveLength(2);
    expect(parts()[0].textContent?.trim()).toBe('打开文件');
    expect(parts()[1].classList).toContain('el-dropdown__caret-button');
    expect(wrapper.findComponent({ name: 'ElDropdown' }).exists()).toBe(false);
  });

  it('opens a file from a click on the drawn main part', () => {
    const wrapper = mountButton();
    parts()[0].click();
    expect(wrapper.emitted('open')).toHaveLength(1);
  });

  it('becomes the real drop-down when reached and opens the recent-files menu that a click on the arrow asked for', async () => {
    const wrapper = mountButton();
    parts()[1].click();
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'ElDropdown' }).exists()).toBe(true));
    await vi.waitFor(() => expect(document.querySelector('.recent-file-item')?.textContent?.trim()).toBe('a.json'));
  });

  it('hands the focus that reached the drawing to the real button', async () => {
    const wrapper = mountButton();
    parts()[0].focus();
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'ElDropdown' }).exists()).toBe(true));
    await vi.waitFor(() => expect(document.activeElement).toBe(parts()[0]));
    parts()[0].click();
    expect(wrapper.emitted('open')).toHaveLength(1);
  });

  it('stays drawn under a press that came with the pointer, so the press opens a file, and turns real after it', async () => {
    const wrapper = mountButton();
    await import('./RecentFilesDropdown.vue');
    parts()[0].dispatchEvent(new PointerEvent('pointerover', { bubbles: true, buttons: 1 }));
    parts()[0].dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, buttons: 1 }));
    await flushPromises();
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(wrapper.findComponent({ name: 'ElDropdown' }).exists()).toBe(false);
    parts()[0].dispatchEvent(new PointerEvent('pointerup', { bubbles: true }));
    parts()[0].click();
    expect(wrapper.emitted('open')).toHaveLength(1);
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'ElDropdown' }).exists()).toBe(true));
  });
});

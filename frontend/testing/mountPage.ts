// Mounts an editor page as the layouts show it (tests only).
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { nextTick, type Component } from 'vue';
import { isMobilePlatform } from '../common/mobile';
import type { LevelDocument } from '../document/types';
import { resetStore, type ResetStoreOptions } from './resetStore';

export interface MountPageOptions extends ResetStoreOptions {
  /** What the store holds when the page mounts; {} by default. */
  document?: LevelDocument;
  /** The value of the mobile inject key. */
  mobile?: boolean;
}

/**
 * Mounts `page` over a fresh store holding `document` and resolves once its defaults are filled
 * (some wait for the ticks after mounting).
 */
export async function mountPage(page: Component, { document = {}, mobile = false, fromFile }: MountPageOptions = {}): Promise<VueWrapper> {
  await resetStore(document, { fromFile });
  const wrapper = mount(page, {
    attachTo: globalThis.document.body,
    global: { provide: { [isMobilePlatform]: mobile } },
  });
  await flushPromises();
  await nextTick();
  await nextTick();
  return wrapper;
}

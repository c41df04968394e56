import {
  ChatDotRound,
  Clock,
  DataLine,
  Document,
  DocumentCopy,
  Grid,
  Message,
  Position,
  Setting,
} from '@element-plus/icons-vue';
import { defineAsyncComponent, type Component } from 'vue';
import { realNumberInput, realOptionSelect } from '../widgets/standIns/realControls';
import { drawn, idle } from '../common/scheduling';
import { createPagePreloader } from './pagePreload';
import BasicConfigPage from '../pages/basic/BasicConfigPage.vue';

export type PageKey =
  | 'basic'
  | 'special'
  | 'npc'
  | 'tutorial'
  | 'packet'
  | 'prespawn'
  | 'wave'
  | 'event'
  | 'json';

export interface PageEntry {
  key: PageKey;
  /** Title in the desktop side menu. */
  title: string;
  /** Label of the mobile drawer tile; absent for pages the mobile layout does not offer. */
  mobileLabel?: string;
  icon: Component;
  /**
   * The page, loaded when first shown (the start page comes with the layout); absent while its
   * editor is not there yet.
   */
  component?: Component;
}

/**
 * Each page's chunk, loaded when the page is first shown or, before that, when the editor is idle.
 * The start page comes with the layouts' chunk: drawn in the layout's first render, not in a
 * second one once its own chunk has answered.
 */
const pageChunks: Partial<Record<PageKey, () => Promise<{ default: Component }>>> = {
  special: () => import('../pages/special/SpecialConfigPage.vue'),
  npc: () => import('../pages/talk/TalkConfigPage.vue'),
  tutorial: () => import('../pages/tutorial/TutorialConfigPage.vue'),
  packet: () => import('../pages/packet/PacketConfigPage.vue'),
  prespawn: () => import('../pages/scene/SceneConfigPage.vue'),
  wave: () => import('../pages/wave/WaveConfigPage.vue'),
  event: () => import('../pages/event/EventConfigPage.vue'),
  json: () => import('../pages/json/JsonPreviewPage.vue'),
};

const preloader = createPagePreloader({ drawn, idle });

function lazyPage(key: PageKey): Component | undefined {
  const chunk = pageChunks[key];
  return chunk && defineAsyncComponent(preloader.showing(chunk));
}

/** Shown in the main area for a key without a page. */
export const PagePlaceholder = defineAsyncComponent(() => import('./PagePlaceholder.vue'));

/** The pages in menu order. */
export const pages: readonly PageEntry[] = [
  { key: 'basic', title: '基础配置', mobileLabel: '基础', icon: DocumentCopy, component: BasicConfigPage },
  { key: 'special', title: '专用配置', icon: Setting, component: lazyPage('special') },
  { key: 'npc', title: '对话配置', mobileLabel: '对话', icon: ChatDotRound, component: lazyPage('npc') },
  { key: 'tutorial', title: '提示配置', mobileLabel: '提示', icon: Message, component: lazyPage('tutorial') },
  { key: 'packet', title: '选卡配置', mobileLabel: '选卡', icon: Position, component: lazyPage('packet') },
  { key: 'prespawn', title: '场景配置', mobileLabel: '场景', icon: Grid, component: lazyPage('prespawn') },
  { key: 'wave', title: '波次配置', mobileLabel: '波次', icon: DataLine, component: lazyPage('wave') },
  { key: 'event', title: '事件配置', mobileLabel: '事件', icon: Clock, component: lazyPage('event') },
  { key: 'json', title: 'JSON预览', mobileLabel: 'JSON', icon: Document, component: lazyPage('json') },
];

/**
 * Visited pages stay alive while hidden, so that coming back to one only draws it again; every
 * page fits, which bounds what they hold to one instance each. A page still begins each showing
 * as its first: its working state is held in showingRef, its defaults are filled by onDataLoaded,
 * and what it derives from the whole document is derived again only while it is shown.
 */
export const KEPT_PAGES = pages.length;

/**
 * Loads the real select's and number input's code, then the chunk of every page in menu order, one at each idle
 * moment, starting once the layout has been drawn and pausing while a page is being shown: a first
 * visit then only draws its page, and the pages next to the start page come first.
 */
export function preloadPages(): Promise<void> {
  return preloader.preload([realOptionSelect.load, realNumberInput.load, ...pages.flatMap(({ key }) => pageChunks[key] ?? [])]);
}

export function findPage(key: string): PageEntry | undefined {
  return pages.find((page) => page.key === key);
}

/** The menu title of a key, "未知页面" for any other key. */
export function pageTitle(key: string): string {
  return findPage(key)?.title ?? '未知页面';
}

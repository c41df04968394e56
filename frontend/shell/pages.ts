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
import { loadStartPage } from './startPage';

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
  /** The page, loaded when first shown; absent while its editor is not there yet. */
  component?: Component;
}

/**
 * Each page is a chunk of its own, loaded when first shown or, before that, when the editor is idle;
 * the start page's is fetched by start-up.
 */
const BasicConfigPage = defineAsyncComponent(loadStartPage);
const SpecialConfigPage = defineAsyncComponent(() => import('../pages/special/SpecialConfigPage.vue'));
const TalkConfigPage = defineAsyncComponent(() => import('../pages/talk/TalkConfigPage.vue'));
const TutorialConfigPage = defineAsyncComponent(() => import('../pages/tutorial/TutorialConfigPage.vue'));
const PacketConfigPage = defineAsyncComponent(() => import('../pages/packet/PacketConfigPage.vue'));
const SceneConfigPage = defineAsyncComponent(() => import('../pages/scene/SceneConfigPage.vue'));
const WaveConfigPage = defineAsyncComponent(() => import('../pages/wave/WaveConfigPage.vue'));
const EventConfigPage = defineAsyncComponent(() => import('../pages/event/EventConfigPage.vue'));
const JsonPreviewPage = defineAsyncComponent(() => import('../pages/json/JsonPreviewPage.vue'));

/** Shown in the main area for a key without a page. */
export const PagePlaceholder = defineAsyncComponent(() => import('./PagePlaceholder.vue'));

/** The pages in menu order. */
export const pages: readonly PageEntry[] = [
  { key: 'basic', title: '基础配置', mobileLabel: '基础', icon: DocumentCopy, component: BasicConfigPage },
  { key: 'special', title: '专用配置', icon: Setting, component: SpecialConfigPage },
  { key: 'npc', title: '对话配置', mobileLabel: '对话', icon: ChatDotRound, component: TalkConfigPage },
  { key: 'tutorial', title: '提示配置', mobileLabel: '提示', icon: Message, component: TutorialConfigPage },
  { key: 'packet', title: '选卡配置', mobileLabel: '选卡', icon: Position, component: PacketConfigPage },
  { key: 'prespawn', title: '场景配置', mobileLabel: '场景', icon: Grid, component: SceneConfigPage },
  { key: 'wave', title: '波次配置', mobileLabel: '波次', icon: DataLine, component: WaveConfigPage },
  { key: 'event', title: '事件配置', mobileLabel: '事件', icon: Clock, component: EventConfigPage },
  { key: 'json', title: 'JSON预览', mobileLabel: 'JSON', icon: Document, component: JsonPreviewPage },
];

/**
 * Visited pages stay alive while hidden, so that coming back to one only draws it again; every
 * page fits, which bounds what they hold to one instance each.
 */
export const KEPT_PAGES = pages.length;

/** Pages drawn afresh at each visit: the JSON preview would redo its whole text at every edit elsewhere. */
export const UNKEPT_PAGES = ['JsonPreviewPage'];

/** The chunks of the pages (the same that the components above load). */
const pageChunks = import.meta.glob('../pages/*/*Page.vue');

/**
 * Loads the chunk of every page, one after another, each when the editor is idle, starting once
 * the layout has been drawn: a first visit then only draws its page. A chunk that fails to load
 * is left to its first visit.
 */
export async function preloadPages({ drawn = layoutDrawn, idle = whenIdle } = {}): Promise<void> {
  await drawn();
  for (const load of Object.values(pageChunks)) {
    await idle();
    await load().catch(() => undefined);
  }
}

/** Resolves once the frame after the next one has begun: what was rendered is on screen. */
function layoutDrawn(): Promise<void> {
  return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve())));
}

function whenIdle(): Promise<void> {
  return new Promise((resolve) => {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => resolve());
    else setTimeout(resolve, 0);
  });
}

export function findPage(key: string): PageEntry | undefined {
  return pages.find((page) => page.key === key);
}

/** The menu title of a key, "未知页面" for any other key. */
export function pageTitle(key: string): string {
  return findPage(key)?.title ?? '未知页面';
}

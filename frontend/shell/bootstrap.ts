import { localeContextKey } from 'element-plus';
import zhCn from 'element-plus/es/locale/lang/zh-cn';
import { createApp, shallowRef, type Component } from 'vue';
import { contextManager } from '../document/ContextManager';
import { resourceService } from '../document/ResourceService';
import { hostBridge, invoke } from '../host/invoke';
import { isMobilePlatform } from '../common/mobile';
import { askDesktopReads, desktopReadsKey } from './desktopReads';
import { hasMobileQuery, wantsMobileLayout } from './platform';

/** Loads the resources and seeds the document store with the default level, without unsaved changes. */
export async function initializeApp(): Promise<true> {
  console.log('Starting App Initialization...');
  try {
    if (typeof globalThis.structuredClone !== 'function') {
      globalThis.structuredClone = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;
    }
    const { defaultData } = await resourceService.loadAll();
    await contextManager.mergeData(defaultData, true);
    contextManager.resetChanges();
    console.log('App Initialization Completed Successfully.');
    return true;
  } catch (error) {
    console.error('App Initialization Failed:', error);
    throw error;
  }
}

async function probePlatform(): Promise<string> {
  if (!hostBridge()) return 'web';
  try {
    return await invoke<string>('get_platform');
  } catch (error) {
    console.warn('获取平台信息失败，回退到桌面端:', error);
    return 'web';
  }
}

// One loader per layout, kept apart: the bundler attaches each layout's own style sheets to its
// import, and the minifier would otherwise fold the two imports into one (with one set of sheets).
const layoutLoaders: Record<'mobile' | 'desktop', () => Promise<{ default: Component }>> = {
  mobile: () => import('./AppM.vue'),
  desktop: () => import('./App.vue'),
};

/**
 * The layout's chunk. The desktop one is fetched at once, beside the question to the host, unless
 * the query asks for the phone layout; a phone platform still gets the phone layout.
 */
function loadLayout(mobile: Promise<boolean>): Promise<{ default: Component }> {
  const desktop = hasMobileQuery(window.location.search) ? undefined : layoutLoaders.desktop();
  // Left unused on a phone platform: its failure is of no concern then.
  desktop?.catch(() => undefined);
  return mobile.then((phone) => (phone ? layoutLoaders.mobile() : (desktop ?? layoutLoaders.desktop())));
}

/**
 * Starts the front-end: asks the platform, and meanwhile loads the resources, the default level,
 * the layout's chunk (which holds the start page), and asks for what the desktop layout reads;
 * mounts once all but those reads are in, so that the first render draws the layout with its
 * start page.
 */
export async function bootstrap(): Promise<void> {
  const platform = probePlatform();
  // `?mobile=1` stands for the phone platform throughout: its layout and every page's mobile variant.
  const mobile = platform.then((name) => wantsMobileLayout(name, window.location.search));
  const layout = loadLayout(mobile);
  const reads = mobile.then((phone) => (phone ? undefined : askDesktopReads()));
  const initialized = initializeApp().catch((error: unknown) => console.error('App initialization failed:', error));
  const [shown, phone, desktopReads] = await Promise.all([layout, mobile, reads, initialized]);
  const app = createApp(shown.default);
  app.provide(isMobilePlatform, phone);
  if (desktopReads) app.provide(desktopReadsKey, desktopReads);
  // Element Plus's own texts ("无数据", "无匹配数据") in the layout; boxes opened outside it take
  // the language when their code loads (messageBox.ts). Its other settings keep their defaults:
  // its settings provider would bring code that the first frame never runs.
  app.provide(localeContextKey, shallowRef(zhCn));
  app.mount('#app');
}

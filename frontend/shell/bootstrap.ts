import { provideGlobalConfig } from 'element-plus';
import zhCn from 'element-plus/es/locale/lang/zh-cn';
import { createApp, type Component } from 'vue';
import { contextManager } from '../document/ContextManager';
import { resourceService } from '../document/ResourceService';
import { hostBridge, invoke } from '../host/invoke';
import { isMobilePlatform } from '../common/mobile';
import { wantsMobileLayout } from './platform';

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
 * Starts the front-end: asks the platform, and meanwhile loads the resources and the default
 * level; the layout's chunk loads as soon as the platform tells which one; mounts once all are in.
 */
export async function bootstrap(): Promise<void> {
  const platform = probePlatform();
  // `?mobile=1` stands for the phone platform throughout: its layout and every page's mobile variant.
  const mobile = platform.then((name) => wantsMobileLayout(name, window.location.search));
  const layout = mobile.then((phone) => layoutLoaders[phone ? 'mobile' : 'desktop']());
  const initialized = initializeApp().catch((error: unknown) => console.error('App initialization failed:', error));
  const [shown, phone] = await Promise.all([layout, mobile, initialized]);
  const app = createApp(shown.default);
  app.provide(isMobilePlatform, phone);
  // Element Plus's own texts ("无数据", "无匹配数据"), also in boxes opened outside the layout.
  provideGlobalConfig({ locale: zhCn }, app, true);
  app.mount('#app');
}

import { inject } from 'vue';

/** Provide/inject key: true when the host reports the platform "android" or the address asks for `?mobile=1`. */
export const isMobilePlatform = 'isMobilePlatform';

/** For pages and widgets: whether they show their phone variants (false when not provided). */
export function useIsMobilePlatform(): boolean {
  return inject<boolean>(isMobilePlatform, false);
}

/** The Android behaviour (cache, file input, save dialog) follows the webview's user agent. */
export function isAndroidUserAgent(userAgent: string = navigator.userAgent): boolean {
  return userAgent.toLowerCase().includes('android');
}

import { loadUserConfig } from '../document/FileManager';
import { invoke } from '../host/invoke';
import { onlineServiceUrl } from './serviceAddress';
import { isUpdatePostponed } from './updatePostponement';
import { formatVersion, isVersionLower, versionCheckValue } from './versionText';

/** The service's entry for one product. */
export interface BuilderInfo {
  version: number[];
  url: string;
  base64: string;
  message?: string;
  [extra: string]: unknown;
}

export type UpdateCheckResult =
  | { skipped: true; needUpdate: false }
  | { skipped: false; needUpdate: boolean; builderInfo: BuilderInfo; versionString: string };

export interface UpdateCheckOptions {
  currentVersions: readonly number[];
  manual?: boolean;
  isAndroidEnv?: boolean;
}

export const DESKTOP_PRODUCT_ID = 'vorla-level-builder';
export const ANDROID_PRODUCT_ID = 'vorla-level-builder-android';

export const FORMAT_ERROR = '版本信息格式错误';
export const INTEGRITY_ERROR = '版本信息校验失败';

/** Takes one member of a parsed answer; like a property read, it fails on null. */
function memberOf(answer: unknown, key: string): unknown {
  if (answer === null || answer === undefined) {
    throw new TypeError(`Cannot read properties of ${answer} (reading '${key}')`);
  }
  return (answer as Record<string, unknown>)[key];
}

async function askThroughRelay(url: string, productId: string): Promise<unknown> {
  const text = await invoke<string>('http_request', { url, method: 'GET' });
  return memberOf(JSON.parse(text), productId);
}

async function askThroughFetch(url: string, productId: string): Promise<unknown> {
  const response = await fetch(url, { method: 'GET' });
  return memberOf(await response.json(), productId);
}

function checkedEntry(entry: unknown): BuilderInfo {
  const info = entry as Partial<BuilderInfo> | undefined;
  if (!info || !info.version || !info.url || !info.base64) throw new Error(FORMAT_ERROR);
  if (versionCheckValue(info.version, info.url) !== info.base64) throw new Error(INTEGRITY_ERROR);
  return info as BuilderInfo;
}

/**
 * Asks the online service for the newest release and compares it with `currentVersions`.
 * An automatic check honours the postponement in the user configuration; a manual one whose
 * relayed request fails or cannot be read asks once more through the webview's own fetch.
 */
export async function checkForUpdate(options: UpdateCheckOptions): Promise<UpdateCheckResult> {
  const { currentVersions, manual = false, isAndroidEnv = false } = options;
  if (!manual && isUpdatePostponed(await loadUserConfig(), new Date())) {
    return { skipped: true, needUpdate: false };
  }
  const productId = isAndroidEnv ? ANDROID_PRODUCT_ID : DESKTOP_PRODUCT_ID;
  const url = await onlineServiceUrl('/new_version');
  let entry: unknown;
  try {
    entry = await askThroughRelay(url, productId);
  } catch (error) {
    if (!manual) throw error;
    entry = await askThroughFetch(url, productId);
  }
  const builderInfo = checkedEntry(entry);
  return {
    skipped: false,
    needUpdate: isVersionLower(currentVersions, builderInfo.version),
    builderInfo,
    versionString: formatVersion(builderInfo.version),
  };
}

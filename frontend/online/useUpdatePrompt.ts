import { ref, type Ref } from 'vue';
import { openUrl } from '../host/opener';
import { errorMessage, errorMessageOrUnknown } from '../common/errorMessage';
import { showMessage } from '../common/message';
import { updateUserConfig } from '../document/updateUserConfig';
import { currentVersions } from '../common/version';
import { postponedUntil } from './updatePostponement';

/** What the update dialog shows. */
export interface UpdateInfo {
  version: number[];
  url: string;
  versionString: string;
  message: string | null;
}

export interface UpdatePromptOptions {
  /** The mobile layout: busy flag, info message before a manual check, "未知错误" fallback. */
  mobile?: boolean;
  isAndroidEnv?: boolean;
}

export interface UpdatePrompt {
  updateDialogVisible: Ref<boolean>;
  updateInfo: Ref<UpdateInfo | null>;
  checkingUpdate: Ref<boolean>;
  checkUpdate(manual?: boolean): Promise<void>;
  postponeUpdate(): Promise<void>;
  openUpdateDownload(): Promise<void>;
}

/** Only web addresses are handed to the system's opener. */
export function isDownloadAddress(url: unknown): url is string {
  if (typeof url !== 'string') return false;
  try {
    const { protocol } = new URL(url);
    return protocol === 'http:' || protocol === 'https:';
  } catch {
    return false;
  }
}

/** The update prompt of a layout: the version check's outcome, the dialog and its two answers. */
export function useUpdatePrompt(options: UpdatePromptOptions = {}): UpdatePrompt {
  const { mobile = false, isAndroidEnv = false } = options;
  const updateDialogVisible = ref(false);
  const updateInfo = ref<UpdateInfo | null>(null);
  const checkingUpdate = ref(false);

  async function checkUpdate(manual = false): Promise<void> {
    if (mobile) checkingUpdate.value = true;
    if (mobile && manual) showMessage('info', '正在检查更新…');
    try {
      // The first check runs once the layout is up: its code (and the service's address) loads then.
      const { checkForUpdate } = await import('./versionCheck');
      const result = await checkForUpdate({ currentVersions, manual, isAndroidEnv });
      if (result.skipped) return;
      if (result.needUpdate) {
        const { builderInfo } = result;
        updateInfo.value = {
          version: builderInfo.version,
          url: builderInfo.url,
          versionString: result.versionString,
          message: builderInfo.message || null,
        };
        updateDialogVisible.value = true;
      } else if (manual) {
        showMessage('success', '当前已是最新版本');
      }
    } catch (error) {
      console.error('检查更新失败:', error);
      if (manual) {
        const text = mobile ? errorMessageOrUnknown(error) : errorMessage(error);
        showMessage('error', `检查更新失败: ${text}`);
      }
    } finally {
      if (mobile) checkingUpdate.value = false;
    }
  }

  async function postponeUpdate(): Promise<void> {
    try {
      await updateUserConfig((config) => {
        config.skipUpdateUntil = postponedUntil(new Date());
      });
    } catch (error) {
      console.error('保存拒绝更新配置失败:', error);
    }
    updateDialogVisible.value = false;
  }

  async function openUpdateDownload(): Promise<void> {
    try {
      const url = updateInfo.value?.url;
      if (!isDownloadAddress(url)) throw new Error(`不是网页地址: ${String(url)}`);
      await openUrl(url);
      updateDialogVisible.value = false;
    } catch (error) {
      console.error('打开更新链接失败:', error);
      showMessage('error', '打开链接失败');
    }
  }

  return { updateDialogVisible, updateInfo, checkingUpdate, checkUpdate, postponeUpdate, openUpdateDownload };
}

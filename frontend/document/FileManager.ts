import { nextTick } from 'vue';
import { open, save, type DialogFilter } from '../host/dialog';
import { readTextFile, writeTextFile } from '../host/fs';
import { invoke } from '../host/invoke';
import { contextManager, type MergeOptions } from './ContextManager';
import { documentIdentity, documentRevision } from './documentRevision';
import { errorMessage } from '../common/errorMessage';
import { isAndroidUserAgent } from '../common/mobile';
import { lastPathComponent, proposedFileName, UNTITLED_FILE_NAME } from './paths';
import { hasOwn, isRecord, setOwn, type PlainObject } from './plainData';
import { inexactNumbersOf, type InexactNumbers } from './inexactNumbers';
import { forgetNumbersAt, mayOverwriteNumbersAt, warnOfInexactNumbers } from './inexactNumbersNotice';
import type { LevelDocument } from './types';

/** What reading a level file gives. */
export interface LoadedFile {
  /** The parsed document, or only its listed keys. */
  data: PlainObject;
  filePath: string;
  /** The path's last component; "未命名文件" on Android. */
  fileName: string;
  /** The path; null on Android. */
  currentFilePath: string | null;
  /** Numbers of the file (below the kept keys) that saving would change. */
  inexactNumbers: InexactNumbers[];
  /** The revision of the open document the user agreed to let go before the file was read. */
  agreedRevision: number;
}

/** true: saved; "dontSave": go on without saving; false: stop. */
export type SavePromptResult = true | 'dontSave' | false;

/** The user's preferences, kept whole by the host and changed by read-modify-write. */
export interface UserConfig {
  recentFiles?: string[];
  skipUpdateUntil?: string;
  [key: string]: unknown;
}

export type FileEventListener = (payload: LevelDocument) => void;

export interface LoadOptions {
  /** Keep only these top-level keys. */
  fields?: string[] | null;
  /** Names what is loaded in messages ("配置", "文件", "基础配置", …). */
  dataType?: string;
  checkUnsavedChanges?: boolean;
}

export interface ReplaceOptions extends MergeOptions {
  /** The numbers the new document could not keep, by the file that holds them; none by default. */
  inexactNumbers?: InexactNumbers[];
}

/** A save asked for one document finds another open before it could take its copy. */
export const REPLACED_BEFORE_SAVE = '保存前已打开其他关卡，未写入文件';

const JSON_FILTERS: DialogFilter[] = [{ name: 'JSON Files', extensions: ['json'] }];

/**
 * The open and save dialogs start at the open file (its folder, and its name when saving);
 * without one the host starts them in the documents folder.
 */
function startAtOpenFile(): { defaultPath?: string } {
  const path = contextManager.context.filePath;
  return path && path !== UNTITLED_FILE_NAME ? { defaultPath: path } : {};
}


/** Parses a level file; the root must be an object. */
export function parseLevel(text: string): PlainObject {
  let root: unknown;
  try {
    root = JSON.parse(text);
  } catch (error) {
    throw new Error(`JSON文件格式错误: ${errorMessage(error)}`);
  }
  if (!isRecord(root)) throw new Error('无效的 JSON 格式: 根节点必须是一个对象');
  return root;
}

/** The listed keys that the root holds as its own. */
function pickFields(root: PlainObject, fields: string[], dataType: string): PlainObject {
  const picked: PlainObject = {};
  for (const field of fields) if (hasOwn(root, field)) setOwn(picked, field, root[field]);
  if (Object.keys(picked).length === 0) throw new Error(`所选文件中未找到${dataType}相关的配置字段`);
  return picked;
}

/** Moves level documents between files and the document store. */
export class FileManager {
  readonly eventListeners = new Map<string, Set<FileEventListener>>();

  on(event: string, callback: FileEventListener): void {
    let listeners = this.eventListeners.get(event);
    if (!listeners) this.eventListeners.set(event, (listeners = new Set()));
    listeners.add(callback);
  }

  off(event: string, callback: FileEventListener): void {
    this.eventListeners.get(event)?.delete(callback);
  }

  emit(event: string, payload: LevelDocument): void {
    for (const callback of [...(this.eventListeners.get(event) ?? [])]) {
      try {
        callback(payload);
      } catch (error) {
        console.error(`Error in event listener for ${event}:`, error);
      }
    }
  }

  /**
   * Before the document is replaced: over unsaved changes, asks through the save prompt
   * naming `action`; true when the caller may go on (saved, or the user chose not to save).
   */
  async mayDiscardChanges(action = '打开文件'): Promise<boolean> {
    return (await this.agreeToDiscard(action)) !== null;
  }

  /**
   * Asks as `mayDiscardChanges` does, and answers the revision of the document the user agreed to
   * let go, or null to stop. It asks again when the answer no longer covers the document shown: a
   * save that ended on another document (one restored while it was written), letters typed while
   * it was written, or edits made while the question was open.
   */
  async agreeToDiscard(action = '打开文件'): Promise<number | null> {
    while (contextManager.context.hasChanges) {
      const asked = documentRevision();
      const answer = await this.showSaveConfirmDialog(action);
      if (answer === false) return null;
      if (answer === 'dontSave' && documentRevision() === asked) return asked;
    }
    return documentRevision();
  }

  /**
   * Before a document read after the user agreed takes the open one's place: asks again when the
   * open document changed since (letters typed while the file was read); false to stop.
   */
  async mayStillDiscard(agreedRevision: number, action = '打开文件'): Promise<boolean> {
    let agreed: number | null = agreedRevision;
    while (contextManager.context.hasChanges && documentRevision() !== agreed) {
      agreed = await this.agreeToDiscard(action);
      if (agreed === null) return false;
    }
    return true;
  }

  async _loadAndProcessFile({
    fields = null,
    dataType = '配置',
    checkUnsavedChanges = true,
  }: LoadOptions = {}): Promise<LoadedFile | null> {
    try {
      const agreedRevision = checkUnsavedChanges ? await this.agreeToDiscard() : documentRevision();
      if (agreedRevision === null) return null;
      const android = isAndroidUserAgent();
      const chosen = await open(android ? { multiple: false } : { multiple: false, filters: JSON_FILTERS, ...startAtOpenFile() });
      if (typeof chosen !== 'string' || chosen === '') {
        console.log('用户取消了文件选择');
        return null;
      }
      console.log('选择的文件路径:', chosen);
      const text = await readTextFile(chosen);
      const root = parseLevel(text);
      const data = Array.isArray(fields) ? pickFields(root, fields, dataType) : root;
      return {
        data,
        filePath: chosen,
        fileName: android ? UNTITLED_FILE_NAME : lastPathComponent(chosen),
        currentFilePath: android ? null : chosen,
        inexactNumbers: inexactNumbersOf(text, chosen, Array.isArray(fields) ? Object.keys(data) : undefined),
        agreedRevision,
      };
    } catch (error) {
      console.error(`加载${dataType}失败:`, error);
      throw error;
    }
  }

  /**
   * Replaces the whole document and announces it, so that the shown page fills its defaults as
   * after opening a file (a fill never marks the document as changed).
   */
  async replaceDocument(data: unknown, fileName: string, filePath: string | null, options: ReplaceOptions = {}): Promise<LevelDocument> {
    const { inexactNumbers = [], ...merge } = options;
    await contextManager.mergeData(data, true, merge);
    contextManager.updateFileInfo(fileName, filePath);
    contextManager.context.inexactNumbers = inexactNumbers;
    this.emit('dataLoaded', contextManager.context.data);
    return contextManager.context.data;
  }

  /**
   * Replaces the document with a file's, announces it, and clears the flag after two renders;
   * warns of the file's numbers that the document cannot keep.
   */
  private async takeOpenedDocument(
    data: PlainObject,
    fileName: string,
    filePath: string | null,
    inexactNumbers: InexactNumbers[],
  ): Promise<LevelDocument> {
    contextManager.setLoading(true);
    try {
      await this.replaceDocument(data, fileName, filePath, { inexactNumbers, fromFile: true });
      console.log('已触发 dataLoaded 事件（打开文件）');
      await nextTick();
      await nextTick();
      contextManager.resetChanges();
      warnOfInexactNumbers(inexactNumbers);
      return contextManager.context.data;
    } finally {
      contextManager.setLoading(false);
    }
  }

  async openJsonFile(): Promise<LevelDocument | null> {
    const loaded = await this._loadAndProcessFile({ dataType: '文件' });
    if (!loaded || !(await this.mayStillDiscard(loaded.agreedRevision))) return null;
    return this.takeOpenedDocument(loaded.data, loaded.fileName, loaded.currentFilePath, loaded.inexactNumbers);
  }

  /** Opens a known file (a recent one). */
  async openJsonFileFromPath(path: unknown): Promise<LevelDocument | null> {
    if (typeof path !== 'string' || path === '') throw new Error('无效的文件路径');
    const agreedRevision = await this.agreeToDiscard();
    if (agreedRevision === null) return null;
    const text = await readTextFile(path);
    const root = parseLevel(text);
    if (!(await this.mayStillDiscard(agreedRevision))) return null;
    return this.takeOpenedDocument(root, lastPathComponent(path), path, inexactNumbersOf(text, path));
  }

  /** Lays the listed top-level keys of a chosen file over the open document. */
  async importPartialData(fields: string[], dataType = '配置'): Promise<LevelDocument | null> {
    const loaded = await this._loadAndProcessFile({ fields, dataType, checkUnsavedChanges: false });
    if (!loaded) return null;
    const document = await contextManager.mergeData(loaded.data, false);
    contextManager.context.inexactNumbers = [...(contextManager.context.inexactNumbers ?? []), ...loaded.inexactNumbers];
    this.emit('dataLoaded', contextManager.context.data);
    warnOfInexactNumbers(loaded.inexactNumbers);
    return document;
  }

  /** The path written, or null when the user declined. */
  async saveCurrentFile(): Promise<string | null> {
    const saved = documentIdentity();
    const path = contextManager.context.filePath;
    if (isAndroidUserAgent() || !path || path === UNTITLED_FILE_NAME) return this.saveAsNewFile(saved);
    return this.saveToFile(path, saved);
  }

  /** `saved`: the document to save, as `documentIdentity` named it when the user asked. */
  async saveAsNewFile(saved = documentIdentity()): Promise<string | null> {
    const proposed = proposedFileName(contextManager.context.fileName);
    const start = contextManager.context.filePath || !proposed ? startAtOpenFile() : { defaultPath: proposed };
    const path = await save({ filters: JSON_FILTERS, ...start });
    if (!path) return null;
    return this.saveToFile(path, saved);
  }

  /**
   * Writes the file form of the document `saved` names as compact JSON; fails without writing when
   * another document took its place before its copy was taken. The document stays changed when
   * anything fails, and when it moved after the copy that was written was taken (the user went on
   * typing while it was written); a document that replaced it meanwhile keeps its own name, path
   * and mark. Over a file that holds numbers the document could not keep, asks first: null when
   * the user declines. Answers the path written. The host is told which state of which document it
   * writes, by which it judges its recovery copy even when the page does not live to hear the
   * answer (see its RecoveryCopyStore).
   */
  async saveToFile(path: string, saved = documentIdentity()): Promise<string | null> {
    if (!(await mayOverwriteNumbersAt(path))) return null;
    try {
      if (documentIdentity() !== saved) throw new Error(REPLACED_BEFORE_SAVE);
      const writtenRevision = documentRevision();
      const text = JSON.stringify(await contextManager.fetchData());
      await writeTextFile(path, text, { documentRevision: writtenRevision, documentIdentity: saved });
      forgetNumbersAt(path);
      if (documentIdentity() !== saved) return path;
      contextManager.updateFileInfo(lastPathComponent(path), path);
      if (documentRevision() === writtenRevision) contextManager.resetChanges();
      return path;
    } catch (error) {
      console.error('保存文件失败', error);
      throw error;
    }
  }

  /** Asks through the host's message box; never rejects. */
  async showSaveConfirmDialog(action: string): Promise<SavePromptResult> {
    let answer: unknown;
    try {
      answer = await invoke('show_save_confirm_dialog', { action });
    } catch (error) {
      console.error('显示保存确认对话框失败:', error);
      return false;
    }
    if (answer === 'DontSave') return 'dontSave';
    if (answer !== 'Save') return false;
    try {
      return (await this.saveCurrentFile()) !== null;
    } catch {
      return false;
    }
  }
}

export const fileManager = new FileManager();

/** The user configuration; {} when there is none yet or it cannot be read. */
export async function loadUserConfig(): Promise<UserConfig> {
  try {
    const config = await invoke<UserConfig | null>('load_user_config');
    return config || {};
  } catch (error) {
    console.error('读取用户配置失败:', error);
    return {};
  }
}

/** Replaces the stored user configuration; a failure is only logged. */
export async function saveUserConfig(config: UserConfig): Promise<void> {
  try {
    await invoke('save_user_config', { config });
  } catch (error) {
    console.error('保存用户配置失败:', error);
  }
}

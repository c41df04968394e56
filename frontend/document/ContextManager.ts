import { reactive, toRaw } from 'vue';
import { deepToRaw } from './deepToRaw';
import { isFillingDefaults } from './defaultsFill';
import { noteReplacement, noteRevision } from './documentRevision';
import { observeWrites, plainOf, storable } from './observedData';
import { UNTITLED_FILE_NAME } from './paths';
import { keyRank, knownKeyRank, scriptRunner } from './documentHooks';
import { offerCopies, takeOffersAhead } from './keptCopies';
import { copyOwn, hasOwn, isRecord, setOwn, type PlainObject } from './plainData';
import { copyForSave, offerFileParts } from './saveCopy';
import type { DocumentContext, LevelDocument, LevelFile } from './types';

export interface MergeOptions {
  /** Takes the data as it is, without the load hooks (the snapshot restore). */
  skipHook?: boolean;
  /**
   * The data was read from a file just now and nothing else holds it: its parts that are in file
   * form already serve as the first save copy of the parts loaded from them.
   */
  fromFile?: boolean;
}

/**
 * The one document store: the level in its editor form, the open file and the two flags. Every
 * write into the document, from anywhere, marks it as changed unless the store is loading or a
 * defaults fill is running, and raises the document's revision, as replacing the document does.
 */
export class ContextManager {
  readonly context: DocumentContext;
  /** A document the store built from its own copies holds no proxy: it is taken without a walk. */
  private ownCopy: LevelDocument | undefined;

  constructor() {
    const observer = observeWrites(() => this.noteWrite(state));
    const taken = (value: LevelDocument) => (value === this.ownCopy ? value : storable(value));
    let document: LevelDocument = {};
    const state: DocumentContext = {
      get data() {
        return observer.observe(document);
      },
      set data(value: LevelDocument) {
        document = taken(value);
        noteRevision();
      },
      fileName: UNTITLED_FILE_NAME,
      filePath: null,
      hasChanges: false,
      loading: false,
      inexactNumbers: [],
    };
    this.context = reactive(state);
  }

  // Reads the plain state, so that a write made inside an effect does not make it depend on the flags.
  private noteWrite(state: DocumentContext): void {
    noteRevision();
    if (!state.hasChanges && !state.loading && !isFillingDefaults()) this.context.hasChanges = true;
  }

  private replaceWithOwnCopy(copy: LevelDocument): void {
    this.ownCopy = copy;
    try {
      this.context.data = copy;
    } finally {
      this.ownCopy = undefined;
    }
  }

  /**
   * Puts data into the store through the load hooks. A full merge replaces the document; a
   * partial merge replaces only the top-level keys that the data holds.
   */
  async mergeData(data?: unknown, full = false, options: MergeOptions = { skipHook: false }): Promise<LevelDocument> {
    console.log('ContextManager: mergeData called', { full });
    const given = deepToRaw(data ?? {}) as PlainObject;
    const givenKeys = isRecord(given) ? Object.keys(given) : [];
    const copy = options.skipHook ? given : await scriptRunner.runScripts(given, true);
    if (full) {
      this.replaceWithOwnCopy(copy as LevelDocument);
      noteReplacement();
      if (options.fromFile && isRecord(data)) {
        offerFileParts(copy, data);
        void keyRank().then(takeOffersAhead);
      } else {
        // The parts of the file opened before are gone with it: taking them ahead stops.
        offerCopies([]);
      }
    } else {
      const merged = copyOwn(plainOf(this.context.data) as PlainObject);
      for (const key of givenKeys) {
        if (hasOwn(copy, key)) setOwn(merged, key, copy[key]);
        else delete merged[key];
      }
      this.replaceWithOwnCopy(merged as LevelDocument);
    }
    this.context.hasChanges = true;
    console.log('发生修改');
    return this.context.data;
  }

  /**
   * A copy of the document in its file form; the held document is not changed. Its parts below the
   * waves may sit in earlier copies too, unchanged: a copy is read, never changed.
   */
  async fetchData(): Promise<LevelFile> {
    const copy = copyForSave(this.context.data, knownKeyRank());
    return (await scriptRunner.runScripts(copy, false)) as LevelFile;
  }

  /** A deep copy of the whole state. */
  getSnapshot(): DocumentContext {
    return deepToRaw(this.context);
  }

  /**
   * The whole state in a copy that later edits cannot change, its document copied as for saving:
   * the parts below the levels the save hooks change are shared with the save copies, which are
   * never changed, so on a large level it costs a check of the parts that did not change and a
   * copy of those that did.
   */
  keptState(): DocumentContext {
    const { data, inexactNumbers, ...flags } = toRaw(this.context);
    return { data: copyForSave(data, knownKeyRank()) as LevelDocument, ...flags, inexactNumbers: deepToRaw(inexactNumbers) };
  }

  setLoading(flag: boolean): void {
    this.context.loading = flag;
  }

  resetChanges(): void {
    this.context.hasChanges = false;
    console.log('重置状态');
  }

  updateFileInfo(fileName: string, filePath: string | null): void {
    this.context.fileName = fileName;
    this.context.filePath = filePath;
  }
}

export const contextManager = new ContextManager();

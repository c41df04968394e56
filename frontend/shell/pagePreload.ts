/** Loads a chunk; what it resolves to does not matter to preloading. */
export type ChunkLoad<T = unknown> = () => Promise<T>;

export interface PreloadTiming {
  /** Resolves once what has been rendered is on screen. */
  drawn(): Promise<void>;
  /** Resolves when the editor has a moment to spare. */
  idle(): Promise<void>;
}

/**
 * Chunk preloading that gives way to the user: a page being shown for the first time (its chunk
 * loaded, then its first frames drawn) holds the next preload back until it is on screen, so a
 * click never waits behind a chunk it did not ask for, and the clicked page's chunk is fetched
 * before any other.
 */
export function createPagePreloader({ drawn, idle }: PreloadTiming) {
  /** Settles once every page shown so far is on screen. */
  let shown: Promise<unknown> = Promise.resolve();

  /** `load` as a page's first showing calls it: preloading pauses until the page is drawn. */
  function showing<T>(load: ChunkLoad<T>): ChunkLoad<T> {
    return () => {
      const loading = load();
      // A page that fails to load or draw only stops holding preloading back.
      shown = Promise.all([shown, loading.then(drawn).catch(() => undefined)]);
      return loading;
    };
  }

  /** Resolves at an idle moment when no page is being shown. */
  async function quiet(): Promise<void> {
    let awaited: Promise<unknown>;
    do {
      awaited = shown;
      await awaited;
      await idle();
    } while (awaited !== shown);
  }

  /**
   * Loads `chunks` in order, one at each quiet moment, starting once the layout is drawn. A chunk
   * that fails to load is left to its first showing.
   */
  async function preload(chunks: readonly ChunkLoad[]): Promise<void> {
    await drawn();
    for (const load of chunks) {
      await quiet();
      await load().catch(() => undefined);
    }
  }

  return { showing, preload };
}

import { describe, expect, it } from 'vitest';
import { createPagePreloader } from './pagePreload';

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

/** A preloader whose frames are drawn and idle moments come when the test says so. */
function preloaderWithFrames() {
  const frames: (() => void)[] = [];
  const idles: (() => void)[] = [];
  const preloader = createPagePreloader({
    drawn: () => new Promise<void>((resolve) => frames.push(resolve)),
    idle: () => new Promise<void>((resolve) => idles.push(resolve)),
  });
  const release = (waiting: (() => void)[]) => async () => {
    for (const resolve of waiting.splice(0)) resolve();
    await settle();
  };
  return { preloader, drawFrames: release(frames), passIdle: release(idles) };
}

/** A chunk that records its loading in `loaded`. */
const chunk = (loaded: string[], name: string, fails = false) => async () => {
  loaded.push(name);
  if (fails) throw new Error(name);
};

/** A page chunk that loads when `open` is called. */
function pageChunk() {
  let open = () => {};
  const opened = new Promise<void>((resolve) => (open = resolve));
  return { load: async () => (await opened, 'page'), open };
}

describe('createPagePreloader', () => {
  it('loads the chunks in order, one at each idle moment once the layout is drawn, past one that fails', async () => {
    const { preloader, drawFrames, passIdle } = preloaderWithFrames();
    const loaded: string[] = [];
    const done = preloader.preload([chunk(loaded, 'a'), chunk(loaded, 'b', true), chunk(loaded, 'c')]);
    await passIdle();
    expect(loaded).toEqual([]);
    await drawFrames();
    for (const expected of [['a'], ['a', 'b'], ['a', 'b', 'c']]) {
      await passIdle();
      expect(loaded).toEqual(expected);
    }
    await done;
  });

  it('starts no chunk while a page shown for the first time loads or is drawn', async () => {
    const { preloader, drawFrames, passIdle } = preloaderWithFrames();
    const loaded: string[] = [];
    const page = pageChunk();
    const done = preloader.preload([chunk(loaded, 'a'), chunk(loaded, 'b')]);
    await drawFrames();
    await passIdle();
    expect(loaded).toEqual(['a']);
    // Shown while the preloader waits for an idle moment.
    const shown = preloader.showing(page.load)();
    await passIdle();
    expect(loaded).toEqual(['a']);
    page.open();
    expect(await shown).toBe('page');
    await passIdle();
    expect(loaded).toEqual(['a']);
    await drawFrames();
    await passIdle();
    expect(loaded).toEqual(['a', 'b']);
    await done;
  });

  it('lets a page whose chunk fails go on to the next preload', async () => {
    const { preloader, drawFrames, passIdle } = preloaderWithFrames();
    const loaded: string[] = [];
    const shown = preloader.showing(() => Promise.reject(new Error('offline')))();
    const done = preloader.preload([chunk(loaded, 'a')]);
    await expect(shown).rejects.toThrow('offline');
    await drawFrames();
    await passIdle();
    expect(loaded).toEqual(['a']);
    await done;
  });
});

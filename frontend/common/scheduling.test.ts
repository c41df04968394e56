import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mountSoon } from '../widgets/frame/belowFold';
import { oneAfterEachFrame } from './scheduling';

const FRAME_MS = 16;

// A frame 16 ms after it is asked for, on fake timers.
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  vi.stubGlobal('requestAnimationFrame', (run: () => void) => setTimeout(run, FRAME_MS));
  vi.stubGlobal('cancelAnimationFrame', (frame: ReturnType<typeof setTimeout>) => clearTimeout(frame));
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('oneAfterEachFrame', () => {
  it('runs pieces one after each frame in order, and never one that was called off', async () => {
    const ran: string[] = [];
    oneAfterEachFrame(() => ran.push('a'));
    const cancelB = oneAfterEachFrame(() => ran.push('b'));
    oneAfterEachFrame(() => ran.push('c'));
    const cancelD = oneAfterEachFrame(() => ran.push('d'));
    cancelB();
    const perFrame: string[][] = [];
    for (let frame = 0; frame < 3; frame++) {
      const before = ran.length;
      await vi.advanceTimersByTimeAsync(FRAME_MS);
      perFrame.push(ran.slice(before));
      if (frame === 1) cancelD();
    }
    // A piece called off while scheduled still takes its frame, running nothing.
    await vi.advanceTimersByTimeAsync(FRAME_MS);
    expect(perFrame.flat()).toEqual(['a', 'c']);
    expect(perFrame.every((pieces) => pieces.length <= 1)).toBe(true);
  });
});

describe('mountSoon', () => {
  it('mounts nothing once its owner called it off, whether before the frame or while put off', async () => {
    const mounted: string[] = [];
    mountSoon(() => false, () => mounted.push('seen'))();
    mountSoon(() => true, () => mounted.push('kept'));
    const cancelPutOff = mountSoon(() => true, () => mounted.push('below'));
    // The frame, and the task right after it.
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(mounted).toEqual(['kept']);
    cancelPutOff();
    await vi.advanceTimersByTimeAsync(FRAME_MS * 4);
    expect(mounted).toEqual(['kept']);
  });
});

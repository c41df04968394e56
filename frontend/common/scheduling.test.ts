import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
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
  vi.restoreAllMocks();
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

  it('reports a piece that fails and goes on with the next, in the frame after', async () => {
    const failure = new Error('piece failed');
    const reported = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const ran: string[] = [];
    oneAfterEachFrame(() => {
      ran.push('failing');
      throw failure;
    });
    oneAfterEachFrame(() => ran.push('next'));
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(ran).toEqual(['failing']);
    expect(reported).toHaveBeenCalledWith(failure);
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(ran).toEqual(['failing', 'next']);
  });

  it('runs pieces given by the last piece under way one after each frame', async () => {
    const ran: string[] = [];
    oneAfterEachFrame(() => {
      ran.push('giver');
      oneAfterEachFrame(() => ran.push('first given'));
      oneAfterEachFrame(() => ran.push('second given'));
    });
    const perFrame: string[][] = [];
    for (let frame = 0; frame < 4; frame++) {
      const before = ran.length;
      await vi.advanceTimersByTimeAsync(FRAME_MS);
      perFrame.push(ran.slice(before));
    }
    expect(ran).toEqual(['giver', 'first given', 'second given']);
    expect(perFrame.every((pieces) => pieces.length <= 1)).toBe(true);
  });
});

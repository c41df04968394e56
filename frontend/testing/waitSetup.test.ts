import { describe, expect, it, vi } from 'vitest';

// A condition that holds only after Vitest's own default of 1 s, as a chart that loads when first
// shown does on a busy machine.
const holdsAfter = (ms: number) => {
  const start = Date.now();
  return () => Date.now() - start >= ms;
};

describe('waits in tests', () => {
  it('vi.waitFor waits past 1 s without a limit of its own', async () => {
    const holds = holdsAfter(1200);
    await vi.waitFor(() => expect(holds()).toBe(true));
    expect(holds()).toBe(true);
  });

  it('vi.waitUntil waits past 1 s without a limit of its own', async () => {
    await expect(vi.waitUntil(holdsAfter(1200))).resolves.toBe(true);
  });

  it('keeps a limit a test names', async () => {
    await expect(vi.waitUntil(() => false, { timeout: 100 })).rejects.toThrow('Timed out in waitUntil!');
  });
});

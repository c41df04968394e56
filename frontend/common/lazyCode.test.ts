import { describe, expect, it, vi } from 'vitest';
import { lazyCode } from './lazyCode';

describe('lazyCode', () => {
  it('loads once and keeps what it loaded', async () => {
    const loader = vi.fn(() => Promise.resolve('code'));
    const code = lazyCode(loader);
    expect(code.current()).toBeUndefined();
    const [first, second] = await Promise.all([code.load(), code.load()]);
    expect([first, second, code.current()]).toEqual(['code', 'code', 'code']);
    expect(loader).toHaveBeenCalledTimes(1);
  });

  it('tries again after a failed load', async () => {
    const loader = vi.fn().mockRejectedValueOnce(new Error('no chunk')).mockResolvedValueOnce('code');
    const code = lazyCode<string>(loader);
    await expect(code.load()).rejects.toThrow('no chunk');
    expect(code.current()).toBeUndefined();
    await expect(code.load()).resolves.toBe('code');
    expect(loader).toHaveBeenCalledTimes(2);
  });
});

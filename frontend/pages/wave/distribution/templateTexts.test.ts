import { afterEach, describe, expect, it, vi } from 'vitest';
import { listText } from './templateTexts';

afterEach(() => {
  vi.restoreAllMocks();
});

describe('the template list as JSON text', () => {
  it('is what writing the whole list gives, a changed entry included', async () => {
    const first = { id: '1', name: '甲', zombiePool: [{ zombie: 'A', count: 2, override: { Hp: 1 } }] };
    const second = { id: '2', name: '乙\n"q"', intensityCurve: [{ x: 0, y: 0.1 }], updatedAt: undefined };
    expect(await listText([first, second])).toBe(JSON.stringify([first, second]));
    const renamed = { ...first, name: '丙' };
    expect(await listText([renamed, second])).toBe(JSON.stringify([renamed, second]));
    expect(await listText([])).toBe('[]');
  });

  it('lets the window go on between slices of a long list', async () => {
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 5));
    let otherTaskRan = false;
    setTimeout(() => (otherTaskRan = true));
    const list = Array.from({ length: 10 }, (_, id) => ({ id }));
    expect(await listText(list)).toBe(JSON.stringify(list));
    expect(otherTaskRan).toBe(true);
  });
});

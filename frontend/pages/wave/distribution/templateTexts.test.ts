import { afterEach, describe, expect, it, vi } from 'vitest';
import { listPieces, readText } from './templateTexts';

const listText = async (list: object[]) => (await listPieces(list)).join('');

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

  it('gives the window a task of its own whenever a slice of a long list has taken its time', async () => {
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 5));
    const yielded = vi.spyOn(MessagePort.prototype, 'postMessage');
    const list = Array.from({ length: 10 }, (_, id) => ({ id }));
    expect(await listText(list)).toBe(JSON.stringify(list));
    expect(yielded.mock.calls.length).toBeGreaterThanOrEqual(4);
    yielded.mockClear();
    expect(await readText(JSON.stringify(list))).toEqual(list);
    expect(yielded.mock.calls.length).toBeGreaterThanOrEqual(4);
  });
});

describe('reading the template list from its JSON text', () => {
  it.each([
    '[]',
    ' [ ] ',
    '[{"id":"1","name":"a,]}\\"\\\\"},{"id":"2","zombiePool":[{"zombie":"A","count":1}]}]',
    '[\n  {"id": "1"},\n  3,\n  "x",\n  null,\n  [1, [2]]\n]',
    '{"not":"a list"}',
    '"text"',
  ])('%s reads as JSON.parse reads it', async (text) => {
    expect(await readText(text)).toEqual(JSON.parse(text));
  });

  it('keeps each template as it was read for the next save', async () => {
    const text = '[{"id":"1","big":123456789012345678901234567890},{"id":"2"}]';
    const [first, second] = (await readText(text)) as object[];
    expect(await listText([first, { id: '3' }, second])).toBe('[{"id":"1","big":123456789012345678901234567890},{"id":"3"},{"id":"2"}]');
  });
});

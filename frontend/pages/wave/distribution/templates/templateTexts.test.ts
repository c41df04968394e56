import { afterEach, describe, expect, it, vi } from 'vitest';
import { reactive } from 'vue';
import { listPieces, readText, wholeEntry } from './templateTexts';

const listText = async (list: object[]) => (await listPieces(list)).join('');
/** The value read, with each listed entry read whole. */
const wholeRead = async (text: string | string[]) => {
  const value = await readText(typeof text === 'string' ? [text] : text);
  return Array.isArray(value) ? value.map((entry: unknown) => (entry !== null && typeof entry === 'object' ? wholeEntry(entry) : entry)) : value;
};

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
    expect(await wholeRead(JSON.stringify(list))).toEqual(list);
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
    '[{}, { "id" : 1 , "x" : [ { "id" : 2 } ] } ]',
  ])('%s reads as JSON.parse reads it', async (text) => {
    expect(await wholeRead(text)).toEqual(JSON.parse(text));
  });

  it('reads the same wherever the text was cut into the pieces it arrived in', async () => {
    const text = ' [{"id":"1","name":"a\\\\\\",}","p":[{"c":12}]} , 345,"x\\"y",null,{"id":"2"}] ';
    const whole = JSON.parse(text) as unknown;
    for (let cut = 0; cut <= text.length; cut++) {
      expect(await wholeRead([text.slice(0, cut), text.slice(cut)])).toEqual(whole);
      expect(await wholeRead([text.slice(0, cut), '', text.slice(cut, cut + 3), text.slice(cut + 3)])).toEqual(whole);
    }
    const kept = (await readText([text.slice(0, 20), text.slice(20)])) as object[];
    expect(await listText([kept[0]!])).toBe(`[${JSON.stringify(JSON.parse(text)[0])}]`);
    expect(await wholeRead(['{"not"', ':"a list"}'])).toEqual({ not: 'a list' });
  });

  it.each([
    ['{"id":"1","name":"甲","zombiePool":[{"name":"inner","id":"x"}]}', { id: '1', name: '甲' }],
    ['{"name":"a","id":"1","name":"b"}', { id: '1', name: 'b' }],
    ['{"\\u0069d":"7","n\\u0061me":"a\\"b,}"}', { id: '7', name: 'a"b,}' }],
    ['{"id":5,"name":{"x":[1]}}', { id: 5, name: { x: [1] } }],
    ['{"zombiePool":[]}', {}],
  ])('lists %s by the id and name JSON.parse gives it', async (entry, listed) => {
    expect(await readText([`[${entry}]`])).toEqual([listed]);
  });

  it('writes a listed template whole also when it is reached through a reactive proxy, and refuses a copy that lost its text', async () => {
    const text = '[{"id":"1","name":"甲","zombiePool":[{"zombie":"A","count":2}],"createdAt":"c"}]';
    const [listed] = (await readText([text])) as object[];
    expect(await listText([reactive(listed)])).toBe(text);
    await expect(listPieces([{ ...listed }])).rejects.toThrow('模板内容丢失');
  });

  it('keeps each template as it was read for the next save', async () => {
    const text = '[{"id":"1","big":123456789012345678901234567890},{"id":"2"}]';
    const [first, second] = (await readText([text])) as object[];
    expect(await listText([first, { id: '3' }, second])).toBe('[{"id":"1","big":123456789012345678901234567890},{"id":"3"},{"id":"2"}]');
  });
});

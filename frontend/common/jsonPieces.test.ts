import { describe, expect, it } from 'vitest';
import { jsonPieces, nodesUpTo, piecesInSlices, type PieceRules } from './jsonPieces';

const everyLevel: PieceRules = { divides: () => true };
const inRuns: PieceRules = { divides: () => true, runNodes: 4 };
const topOnly: PieceRules = { divides: (_container, depth) => depth === 0 };

describe('jsonPieces', () => {
  const value = { a: [1, { b: 2 }, [3, 4], undefined, 'x'], c: { d: null, e: () => 1 }, f: Object.assign([5], { toJSON: () => 'own' }) };

  it.each([
    ['divided at every level', everyLevel],
    ['with runs of small list members', inRuns],
    ['divided at the top only', topOnly],
    ['never divided', { divides: () => false }],
  ])('%s: joins to the native text', (_what, rules) => {
    expect([...jsonPieces(value, rules)].join('')).toBe(JSON.stringify(value));
  });

  it('writes a run of small list members in one piece, and a member alone through `written`', () => {
    expect([...jsonPieces([1, 2, [3], 4, 5], inRuns)]).toEqual(['[', '1,2,[3]', ',', '4,5', ']']);
    const written = (member: unknown) => `<${String(member)}>`;
    expect([...jsonPieces([1, 2], { ...topOnly, written })]).toEqual(['[', '<1>', ',', '<2>', ']']);
  });

  it('refuses a cycle and a value without JSON text, as JSON.stringify does', () => {
    const looped: unknown[] = [];
    looped.push({ looped });
    expect(() => [...jsonPieces(looped, everyLevel)]).toThrow(TypeError);
    expect(() => [...jsonPieces(undefined, everyLevel)]).toThrow(TypeError);
  });

  it('counts nodes no further than asked', () => {
    expect(nodesUpTo({ a: [1, 2], b: 'x' }, 100)).toBe(5);
    expect(nodesUpTo(Array.from({ length: 1000 }, () => [1]), 10)).toBe(10);
  });
});

describe('piecesInSlices', () => {
  it.each([
    [false, ['a', 'b', 'c']],
    [true, ['a', 'b', 'c']],
  ])('joinSlices %s: the pieces, each slice joined when asked', async (joinSlices, pieces) => {
    expect(await piecesInSlices(pieces, { sliceMs: 0, joinSlices })).toEqual(pieces);
    expect(await piecesInSlices(pieces, { sliceMs: 1e9, joinSlices })).toEqual(joinSlices ? ['abc'] : pieces);
  });
});

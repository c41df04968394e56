import { describe, expect, it } from 'vitest';
import { followCopiesTakenAhead, keptCopy, offerCopies, takeOffersAhead } from './keptCopies';

describe('takeOffersAhead', () => {
  it('hands the copies taken to a follower that comes after them, then those of each later file once taken', async () => {
    const rank = new Map([
      ['a', 0],
      ['b', 1],
    ]);
    const part = { b: 1, a: [1] };
    offerCopies([[part, { b: 1, a: [1] }]]);
    await takeOffersAhead(rank);
    const seen: string[] = [];
    followCopiesTakenAhead((copies) => seen.push(JSON.stringify(copies)));
    expect(seen).toEqual(['[{"a":[1],"b":1}]']);
    expect(JSON.stringify(keptCopy(part))).toBe('{"a":[1],"b":1}');

    offerCopies([[{ b: 2 }, { b: 2 }]]);
    await takeOffersAhead(rank);
    expect(seen).toEqual(['[{"a":[1],"b":1}]', '[{"b":2}]']);
  });
});

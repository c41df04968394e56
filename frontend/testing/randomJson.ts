// JSON values of every shape, made from a seed: a test that fails on one can be run again on it.

/** A small seeded generator, so that a failing value can be found again. */
export function randomJsonValues(seed: number, count: number): unknown[] {
  let state = seed;
  const next = (below: number) => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed);
    return Math.floor((((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296) * below);
  };
  const PIECES = ['a', '"', '\\', ':', ',', '{', '}', '[', ']', ' ', '\n', '关', '\u0000', '\ud800'];
  const text = () => Array.from({ length: next(6) }, () => PIECES[next(PIECES.length)]).join('');
  const value = (depth: number): unknown => {
    const kind = next(depth > 3 ? 4 : 6);
    if (kind === 0) return text();
    if (kind === 1) return next(3) === 0 ? -next(1000) / 8 : next(100);
    if (kind === 2) return [true, false, null][next(3)];
    if (kind === 3) return next(2) ? {} : [];
    if (kind === 4) return Array.from({ length: next(4) }, () => value(depth + 1));
    return Object.fromEntries(Array.from({ length: next(4) }, () => [text(), value(depth + 1)]));
  };
  return Array.from({ length: count }, () => value(0));
}

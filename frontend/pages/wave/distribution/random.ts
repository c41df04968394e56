// Random draws of the distribution. `Math.random` is read at each draw so tests can stub it.

/** A whole number in [0, n). */
export function randomIndex(n: number): number {
  return Math.floor(Math.random() * n);
}

/** Fisher–Yates in place: from the last place down to the second, each swapped with a place at or before it. */
export function shuffleInPlace<T>(items: T[]): T[] {
  for (let i = items.length - 1; i > 0; i -= 1) {
    const j = randomIndex(i + 1);
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items;
}

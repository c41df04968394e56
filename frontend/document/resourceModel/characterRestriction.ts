// Armour pieces and character properties may be limited to some characters: a `whitelist`
// names the only ones allowed, otherwise a `blacklist` names those refused.

export interface CharacterRestricted {
  whitelist?: unknown;
  blacklist?: unknown;
}

/** Character names from a name, a list or a set: non-empty texts, each once. */
export function characterNames(characterType: unknown): string[] {
  const names =
    typeof characterType === 'string'
      ? [characterType]
      : Array.isArray(characterType) || characterType instanceof Set
        ? [...characterType]
        : [];
  return [...new Set(names.filter((name): name is string => typeof name === 'string' && name !== ''))];
}

/**
 * Whether the entry is refused to these characters taken together: an empty `whitelist`
 * allows nobody, one that lacks any of them refuses; without a `whitelist`, a `blacklist`
 * holding any of them refuses. Without characters nothing is refused.
 */
export function isRefusedTo(entry: CharacterRestricted, characters: readonly string[]): boolean {
  if (characters.length === 0) return false;
  const { whitelist, blacklist } = entry;
  if (Array.isArray(whitelist)) {
    return whitelist.length === 0 || characters.some((name) => !whitelist.includes(name));
  }
  return Array.isArray(blacklist) && characters.some((name) => blacklist.includes(name));
}

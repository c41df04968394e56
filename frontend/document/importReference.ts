import { hasOwn, isRecord, setOwn, copyOwn } from './plainData';

/** A string that begins with "import:" and stands for a list assembled from the option lists. */
export type ImportReference = `import:${string}`;

const PREFIX = 'import:';
const KEY_WITH_FILTER = /^([^[]+)\[([^\]]+)\]$/;

export function isImportReference(value: unknown): value is ImportReference {
  return typeof value === 'string' && value.startsWith(PREFIX);
}

function hasField(entry: unknown, field: string): boolean {
  return isRecord(entry) && hasOwn(entry, field);
}

/** The entries of one list that a filter keeps, reshaped for the copy form "a:b". */
function applyFilter(list: unknown[], filter: string): unknown[] {
  const colon = filter.indexOf(':');
  if (colon >= 0) {
    const from = filter.slice(0, colon);
    const to = filter.slice(colon + 1);
    return list
      .filter((entry) => hasField(entry, from))
      .map((entry) => {
        const copy = copyOwn(entry as Record<string, unknown>);
        setOwn(copy, to, copy[from]);
        return copy;
      });
  }
  if (filter.startsWith('!')) return list.filter((entry) => !hasField(entry, filter.slice(1)));
  return list.filter((entry) => hasField(entry, filter));
}

/**
 * Resolves "import:a,b[filter],…" against the lists of `source`. Returns null when the
 * reference yields nothing; a key without a list is warned about and contributes nothing.
 */
export function resolveImportReference(reference: string, source: Record<string, unknown>): unknown[] | null {
  const result: unknown[] = [];
  for (const { key, filter } of referenceParts(reference)) {
    const list = hasOwn(source, key) ? source[key] : undefined;
    if (!Array.isArray(list)) {
      console.warn(`Import key "${key}" not found or is not an array in options data`);
      continue;
    }
    for (const entry of filter === undefined ? list : applyFilter(list, filter)) result.push(entry);
  }
  return result.length > 0 ? result : null;
}

/** The lists a reference names, each with its filter when it has one. */
export function referenceParts(reference: string): { key: string; filter?: string }[] {
  return reference
    .slice(PREFIX.length)
    .split(',')
    .map((part) => part.trim())
    .filter((part) => part !== '')
    .map((part) => {
      const match = KEY_WITH_FILTER.exec(part);
      return match ? { key: match[1], filter: match[2] } : { key: part };
    });
}

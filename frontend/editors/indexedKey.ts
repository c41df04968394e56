/** A key such as "P.1": element 1 of the list under "P". */
export interface IndexedKey {
  base: string;
  index: number;
}

const INDEXED_KEY = /^(.+)\.(\d+)$/;

export function parseIndexedKey(key: string): IndexedKey | null {
  const match = INDEXED_KEY.exec(key);
  return match ? { base: match[1], index: Number(match[2]) } : null;
}

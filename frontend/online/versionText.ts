// Versions as the update service sends them: lists of parts, most significant first.
// Parts are usually integers but may arrive as number texts.

type VersionParts = readonly unknown[];

function partValue(part: unknown): number {
  // A missing part, null, false, 0 and the empty text all count as 0.
  return part ? Number(part) : 0;
}

/** Whether `current` is lower than `remote`, part by part; a part without numeric value decides nothing. */
export function isVersionLower(current: VersionParts, remote: VersionParts): boolean {
  const length = Math.max(current.length, remote.length);
  for (let index = 0; index < length; index++) {
    const mine = partValue(current[index]);
    const theirs = partValue(remote[index]);
    if (mine < theirs) return true;
    if (mine > theirs) return false;
  }
  return false;
}

/** Display text of a version: trailing number zeros dropped while more than two parts remain. */
export function formatVersion(version: VersionParts): string {
  const parts = [...version];
  while (parts.length > 2 && parts[parts.length - 1] === 0) parts.pop();
  return parts.join('.');
}

/**
 * The integrity value of a service entry: Base64 of the dotted version followed by the download
 * address, one byte per character. Throws a TypeError when `version` is not a list and the
 * encoder's error for characters above U+00FF.
 */
export function versionCheckValue(version: unknown, url: unknown): string {
  const joined = (version as { join(separator: string): string }).join('.');
  return btoa(joined + String(url));
}

import iconUrl from '../assets/icon.ico';

/** The program's version, major, minor, patch and build number: the same as "0.14.0+3". */
export const currentVersions: readonly number[] = [0, 14, 0, 3];

/** Address of the application icon among the front-end's own files. */
export const appIconUrl: string = iconUrl;

/** A version padded with zeros to four parts, cut to four and joined by points (0.14.0.3). */
export function fourPartVersion(version: readonly number[]): string {
  const parts = [...version, 0, 0, 0, 0].slice(0, 4);
  return parts.join('.');
}

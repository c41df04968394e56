/** The program's version, major, minor, patch and build number ([0, 14, 0, 3] for "0.14.0+3"). */
export const currentVersions: readonly number[] = __APP_VERSION__;

/**
 * Address of the application icon among the front-end's own files: the page's icon, served as a
 * file of its own rather than inlined into the script every start loads.
 */
export const appIconUrl = '/favicon.ico';

/** A version padded with zeros to four parts, cut to four and joined by points (0.14.0.3). */
export function fourPartVersion(version: readonly number[]): string {
  const parts = [...version, 0, 0, 0, 0].slice(0, 4);
  return parts.join('.');
}

// A daily level names its detail by a path that the answer of the online service gives. The
// path is appended to the service's own base address, so a text such as "@other.host/x" or
// ".other.host" would move the request to another host: only a path that begins with "/" and
// keeps the request on the service's origin is ever requested.

/** The address of `path` on the service at `baseUrl`, or null when the path would leave it. */
export function servicePathUrl(baseUrl: string, path: unknown): string | null {
  if (typeof path !== 'string' || !path.startsWith('/')) return null;
  const url = baseUrl + path;
  try {
    return new URL(url).origin === new URL(baseUrl).origin ? url : null;
  } catch {
    return null;
  }
}

// The manual mode's parameter text is data typed by the user: it is parsed as JSON only.
export type ManualDataResult =
  | { ok: true; hasData: false }
  | { ok: true; hasData: true; data: unknown }
  | { ok: false; error: 'json' | 'type' };

/** Parses the manual text; blank text means no parameters. */
export function parseManualData(text: string, requireObject: boolean): ManualDataResult {
  if (text.trim() === '') return { ok: true, hasData: false };
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch {
    return { ok: false, error: 'json' };
  }
  if (requireObject && (typeof data !== 'object' || data === null || Array.isArray(data))) {
    return { ok: false, error: 'type' };
  }
  return { ok: true, hasData: true, data };
}

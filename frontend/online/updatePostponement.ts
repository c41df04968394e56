// "暂不更新" postpones the automatic version check by one calendar day; the instant is kept
// in the user configuration under `skipUpdateUntil` as an ISO 8601 text in UTC.

/** Whether the configuration postpones an automatic check at `now`. */
export function isUpdatePostponed(config: unknown, now: Date): boolean {
  if (!config || typeof config !== 'object') return false;
  const until = (config as Record<string, unknown>).skipUpdateUntil;
  if (!until) return false;
  const instant = new Date(until as string | number).getTime();
  return !Number.isNaN(instant) && now.getTime() < instant;
}

/** The same local time of day on the next calendar day, as YYYY-MM-DDTHH:mm:ss.sssZ. */
export function postponedUntil(now: Date): string {
  const next = new Date(now.getTime());
  next.setDate(next.getDate() + 1);
  return next.toISOString();
}

/**
 * Orders overlapping asynchronous loads: each start hands out a check that stays true only
 * until the next start, so a slower, earlier load never overwrites a newer one's result.
 */
export function createLoadSequence(): { start: () => () => boolean } {
  let latest = 0;
  return {
    start() {
      const mine = ++latest;
      return () => mine === latest;
    },
  };
}

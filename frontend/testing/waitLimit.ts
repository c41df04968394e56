// How long a test waits for a condition before it fails. Generous on purpose: on a machine kept
// busy by parallel builds a chart or a page chunk that loads in 50 ms alone can take seconds, and
// a passing run never waits for the limit, only a failing one.
export const WAIT_LIMIT_MS = 10_000;

/** A whole test: room for a few waits at the limit, so a wait's own message names what failed. */
export const TEST_LIMIT_MS = 3 * WAIT_LIMIT_MS;

// How long a test waits for a condition before it fails. Generous on purpose: on a machine kept
// busy by parallel builds a step that takes 300 ms alone can take many seconds, and a passing
// run never waits for the limit, only a failing one.
export const WAIT_LIMIT_MS = 60000;

// Test set-up for every environment: `vi.waitFor` and `vi.waitUntil` wait up to the shared limit
// unless a test names its own, rather than Vitest's 1 s, which a busy machine overruns.
import { vi } from 'vitest';
import { WAIT_LIMIT_MS } from './waitLimit';

type WaitOptions = number | { timeout?: number; interval?: number } | undefined;

const withLimit = (options: WaitOptions) =>
  typeof options === 'number' ? options : { ...options, timeout: options?.timeout ?? WAIT_LIMIT_MS };

const { waitFor, waitUntil } = vi;
vi.waitFor = (callback, options) => waitFor(callback, withLimit(options));
vi.waitUntil = (callback, options) => waitUntil(callback, withLimit(options));

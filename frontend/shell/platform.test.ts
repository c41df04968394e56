import { describe, expect, it } from 'vitest';
import { isAndroidUserAgent } from '../common/mobile';
import { wantsMobileLayout } from './platform';

describe('wantsMobileLayout', () => {
  it.each([
    ['windows', '', false],
    ['windows', '?mobile=1', true],
    ['web', '?x=2&mobile=1', true],
    ['windows', '?mobile=true', false],
    ['windows', '?mobile=0', false],
    ['android', '', true],
    ['android', '?mobile=0', true],
  ])('platform %s with %j → %s', (platform, search, expected) => {
    expect(wantsMobileLayout(platform, search)).toBe(expected);
  });
});

describe('isAndroidUserAgent', () => {
  it.each([
    ['Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36', true],
    ['something ANDROID something', true],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', false],
  ])('%s → %s', (userAgent, expected) => {
    expect(isAndroidUserAgent(userAgent)).toBe(expected);
  });
});

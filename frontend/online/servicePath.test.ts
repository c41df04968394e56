import { describe, expect, it } from 'vitest';
import { servicePathUrl } from './servicePath';

const BASE = 'https://levels.example';

describe('servicePathUrl', () => {
  it.each([
    ['/get_daily_level/12', `${BASE}/get_daily_level/12`],
    ['/levels/a b?x=1#y', `${BASE}/levels/a b?x=1#y`],
    // Appended after the host, these stay on the service however they look.
    ['//other.example/x', `${BASE}//other.example/x`],
    ['/\\other.example/x', `${BASE}/\\other.example/x`],
    ['/../../x', `${BASE}/../../x`],
  ])('keeps %j on the service', (path, url) => {
    expect(servicePathUrl(BASE, path)).toBe(url);
  });

  it.each([
    ['@other.example/level', 'user info: the request would go to other.example'],
    ['.other.example/level', 'a longer host name'],
    [':8443/level', 'another port'],
    ['https://other.example/level', 'a whole address'],
    ['get_daily_level/12', 'no leading "/"'],
    ['', 'the empty text'],
    [12, 'not a text'],
    [null, 'null'],
    [undefined, 'absent'],
  ])('refuses %j (%s)', (path, _why) => {
    expect(servicePathUrl(BASE, path)).toBeNull();
  });

  it('compares with the origin of the base itself, its port and path included', () => {
    expect(servicePathUrl('http://127.0.0.1:8123/api', '/x')).toBe('http://127.0.0.1:8123/api/x');
    expect(servicePathUrl('not an address', '/x')).toBeNull();
  });
});

import { describe, expect, it } from 'vitest';
import { formatVersion, isVersionLower, versionCheckValue } from './versionText';

const current = [0, 14, 0, 3];

describe('isVersionLower', () => {
  it.each([
    [[0, 14, 0, 4], true],
    [[0, 14, 1], true],
    [[0, 15], true],
    [['0', '15'], true],
    [[0, 14, 0, 3], false],
    [[0, 14, 0, 3, 0], false],
    [[0, 14], false],
    [[0, 13, 9, 9], false],
    [[], false],
    [[0, 'x', 0, 4], true],
    [[null, 14, false, '3'], false],
  ])('[0,14,0,3] against %j → %s', (remote, expected) => {
    expect(isVersionLower(current, remote)).toBe(expected);
  });
});

describe('formatVersion', () => {
  it.each([
    [[0, 15, 0, 0], '0.15'],
    [[1, 0, 0, 0], '1.0'],
    [[0, 14, 0, 3], '0.14.0.3'],
    [[2], '2'],
    [[], ''],
    [['0', '15', '0', '0'], '0.15.0.0'],
  ])('%j → %j', (version, text) => {
    expect(formatVersion(version)).toBe(text);
  });

  it('leaves the given list alone', () => {
    const version = [1, 0, 0];
    formatVersion(version);
    expect(version).toEqual([1, 0, 0]);
  });
});

describe('versionCheckValue', () => {
  it.each([
    [[0, 15, 0, 0], 'https://a.b/c', 'MC4xNS4wLjBodHRwczovL2EuYi9j'],
    [['0', '15'], 'u', 'MC4xNXU='],
    [[], 'https://x', 'aHR0cHM6Ly94'],
    // Characters up to U+00FF are one byte each, not UTF-8.
    [[1], '\u00e9', 'Mek='],
  ])('%j + %j', (version, url, expected) => {
    expect(versionCheckValue(version, url)).toBe(expected);
  });

  it('fails on a version that is no list and on characters above U+00FF', () => {
    expect(() => versionCheckValue('0.15', 'u')).toThrow(TypeError);
    expect(() => versionCheckValue(15, 'u')).toThrow(TypeError);
    expect(() => versionCheckValue([1], '下载')).toThrow();
  });
});

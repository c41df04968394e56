import { describe, expect, it } from 'vitest';
import {
  isNotFoundError,
  normalizeRecentFiles,
  recentFileLabel,
  recentFilesNeedRewrite,
  sameRecentFiles,
  withRecentFile,
  withoutRecentFile,
} from './recentFiles';

const eleven = Array.from({ length: 11 }, (_, index) => `/levels/${index}.json`);

describe('normalizeRecentFiles', () => {
  it.each([
    ['a non-list', 'a.json', []],
    ['null', null, []],
    ['duplicates, empty texts and non-strings', ['a', '', 3, null, 'b', 'a', { p: 1 }], ['a', 'b']],
    ['more than ten', eleven, eleven.slice(0, 10)],
    ['ten after cleaning', ['x', 'x', ...eleven], ['x', ...eleven.slice(0, 9)]],
  ])('%s', (_, input, expected) => {
    expect(normalizeRecentFiles(input)).toEqual(expected);
  });
});

describe('list changes', () => {
  it('puts a file first without duplicating it and drops the oldest past ten', () => {
    expect(withRecentFile(['a', 'b', 'c'], 'b')).toEqual(['b', 'a', 'c']);
    expect(withRecentFile(eleven.slice(0, 10), 'new')).toEqual(['new', ...eleven.slice(0, 9)]);
  });

  it('removes a file', () => {
    expect(withoutRecentFile(['a', 'b'], 'a')).toEqual(['b']);
    expect(withoutRecentFile(['a', 'b'], 'c')).toEqual(['a', 'b']);
  });

  it.each([
    [undefined, [], true],
    ['', [], true],
    [[], [], false],
    [['a'], ['a'], false],
    [['a', 'a'], ['a'], true],
  ])('rewrites %j normalised to %j: %s', (stored, normalized, expected) => {
    expect(recentFilesNeedRewrite(stored, normalized)).toBe(expected);
  });

  it.each([
    [[], [], true],
    [['a', 'b'], ['a', 'b'], true],
    [['a', 'b'], ['b', 'a'], false],
    [['a'], ['a', 'b'], false],
    [[], ['a'], false],
  ])('%j and %j are the same list: %s', (list, other, expected) => {
    expect(sameRecentFiles(list, other)).toBe(expected);
  });
});

describe('recentFileLabel', () => {
  it.each([
    ['C:\\levels\\a.json', 'a.json'],
    ['/home/u/b.json', 'b.json'],
    ['c.json', 'c.json'],
    ['/home/u/', '/home/u/'],
    [42, ''],
  ])('%j → %j', (path, label) => {
    expect(recentFileLabel(path)).toBe(label);
  });
});

describe('isNotFoundError', () => {
  it.each([
    ['failed to open file at path: /a.json with error: No such file or directory (os error 2)', true],
    [new Error('The system cannot find the file specified. (os error 2)'), true],
    [{ message: 'NotFound' }, true],
    ['forbidden path: /etc/a.json', false],
    [undefined, false],
  ])('%j → %s', (error, expected) => {
    expect(isNotFoundError(error)).toBe(expected);
  });
});

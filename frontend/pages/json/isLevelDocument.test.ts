import { describe, expect, it } from 'vitest';
import { isLevelDocument } from './isLevelDocument';

describe('isLevelDocument', () => {
  it.each([
    ['an object with a text Map', '{"Map":"Frontlawn"}', true],
    ['an empty Map text', '{"Map":""}', true],
    ['a full level', '{"LevelName":"a","Map":"Frontlawn","WaveManager":{"Wave":[]}}', true],
    ['no Map', '{"LevelName":"a"}', false],
    ['a number Map', '{"Map":3}', false],
    ['a null Map', '{"Map":null}', false],
    ['an object Map', '{"Map":{"Name":"Frontlawn"}}', false],
    ['a list', '[{"Map":"Frontlawn"}]', false],
    ['null', 'null', false],
    ['a text', '"Frontlawn"', false],
    ['a number', '1', false],
    ['Map only through "__proto__"', '{"__proto__":{"Map":"Frontlawn"}}', false],
  ])('%s → %s', (_, text, expected) => {
    expect(isLevelDocument(JSON.parse(text))).toBe(expected);
  });
});

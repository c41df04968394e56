import { describe, expect, it } from 'vitest';
import { EMPTY_ANSWER, levelOfAnswer, NOT_A_LEVEL, NOT_JSON_ANSWER } from './dailyLevelAnswer';

describe('levelOfAnswer', () => {
  it.each([
    ['', EMPTY_ANSWER],
    ['  \n', EMPTY_ANSWER],
    ['<!DOCTYPE html><html><body>Not Found</body></html>', NOT_JSON_ANSWER],
    ['{"error": "level not found"}', `${NOT_A_LEVEL}: level not found`],
    ['{"LevelName": "x"}', NOT_A_LEVEL],
    ['{"Map": 3}', NOT_A_LEVEL],
    ['[{"Map": "Egypt"}]', NOT_A_LEVEL],
    ['null', NOT_A_LEVEL],
  ])('refuses %j: %s', (text, message) => {
    expect(() => levelOfAnswer(text)).toThrow(message);
  });

  it('gives a level, keeping "__proto__" as data', () => {
    const level = levelOfAnswer('{"Map": "Egypt", "__proto__": {"x": 1}}');
    expect(Object.keys(level)).toEqual(['Map', '__proto__']);
    expect(Object.getPrototypeOf(level)).toBe(Object.prototype);
  });
});

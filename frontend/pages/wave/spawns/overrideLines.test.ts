// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { attributeLabels, overrideLines } from './overrideLines';

const labels = attributeLabels([
  { value: 'Hp', label: '血量' },
  { value: 'Speed', label: '速度' },
  { value: 'Armor', label: '护甲' },
  { value: 'Tags', label: '标签' },
  { label: 'no value' },
]);

describe('overrideLines', () => {
  it.each([
    ['a value and a pair; a key without a template is left out', { Hp: 500, Speed: [1, 2], Other: 3 }, ['血量：500', '速度：1 ~ 2']],
    ['one element shows it alone', { Hp: ['x'] }, ['血量：x']],
    ['an object, a longer list or a list of objects show the label alone', { Armor: { a: 1 }, Tags: [1, 2, 3], Hp: [{}] }, ['护甲', '标签', '血量']],
    ['null, empty lists are left out', { Hp: null, Speed: [] }, []],
    ['text is kept as text', { Hp: '<b>x</b>' }, ['血量：<b>x</b>']],
    ['no override', null, []],
  ])('%s', (_case, override, lines) => {
    expect(overrideLines(override, labels)).toEqual(lines);
  });
});

import { describe, expect, it } from 'vitest';
import { chosenValue, standInSelectLabel, standInFitsSelect, groupedSelectLabel } from './standInSelect';

describe('standInFitsSelect', () => {
  it.each([
    [{}, false, true],
    [{ modelValue: 'Land', placeholder: '选择', class: 'x', 'onUpdate:modelValue': () => {} }, false, true],
    [{ 'model-value': 3, disabled: '', size: 'small', clearable: true, id: 'map' }, false, true],
    [{ modelValue: null, filterable: '' }, false, true],
    [{ modelValue: null, filterable: '' }, true, false],
    [{ modelValue: null, filterable: false }, true, true],
    [{ modelValue: { value: 1 } }, false, false],
    [{ modelValue: ['a'] }, false, false],
    [{ multiple: '' }, false, false],
    [{ 'value-key': 'id' }, false, false],
    [{ 'aria-label': '类型' }, false, false],
  ])('%j on mobile %s: %s', (attrs, mobile, drawn) => {
    expect(standInFitsSelect(attrs, mobile)).toBe(drawn);
  });
});

describe('standInSelectLabel', () => {
  const options = [
    { value: 'Land', label: '<i>从天而降</i>' },
    { value: 'Rise' },
    { value: 3, label: '' },
    { value: false, label: '否' },
    { value: 'Land', label: '落地' },
  ];
  it.each([
    ['Rise', 'Rise'],
    ['Land', '落地'],
    [3, '3'],
    ['3', '3'],
    [false, '否'],
    [true, 'true'],
    ['Gone', 'Gone'],
    ['', undefined],
    [null, undefined],
    [undefined, undefined],
  ])('%j shows %j', (value, label) => {
    expect(standInSelectLabel(options, value)).toBe(label);
  });
});

describe('groupedSelectLabel', () => {
  const groups = [{ label: '基础', options: [{ value: 'Pea', label: '豌豆' }, { value: 'Nut' }] }, { options: [{ value: 'Cone', label: '' }] }];
  it.each([
    ['Pea', '豌豆'],
    ['Nut', 'Nut'],
    ['Cone', ''],
    ['Gone', 'Gone'],
    ['', undefined],
    [null, undefined],
    [undefined, undefined],
  ])('%j shows %j', (value, label) => {
    expect(groupedSelectLabel(groups, value)).toBe(label);
  });
});

describe('chosenValue', () => {
  it.each([
    [{ modelValue: 'Land' }, 'Land'],
    [{ 'model-value': 3 }, 3],
    [{ placeholder: '选择' }, undefined],
  ])('%j holds %j', (attrs, value) => {
    expect(chosenValue(attrs)).toBe(value);
  });
});

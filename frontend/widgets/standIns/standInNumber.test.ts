import { describe, expect, it } from 'vitest';
import { standInFitsNumber, shownNumber } from './standInNumber';

describe('standInFitsNumber', () => {
  it.each([
    [{}, true],
    [{ class: 'x', style: 'width: 80px', size: 'small', placeholder: '数量', 'onUpdate:modelValue': () => {} }, true],
    [{ 'controls-position': 'right', disabled: '', step: 5, id: 'flag' }, true],
    [{ readonly: '' }, false],
    [{ clearable: '' }, false],
    [{ 'aria-label': '数量' }, false],
  ])('%j: %s', (attrs, drawn) => {
    expect(standInFitsNumber(attrs)).toBe(drawn);
  });
});

describe('shownNumber', () => {
  const setup = { min: -Infinity, max: Infinity, valueOnClear: null };
  it.each([
    [3, {}, '3', 3],
    [3, { precision: 2 }, '3.00', 3],
    [1.005, { precision: 2 }, '1.01', 1.01],
    [2.5, { precision: 0 }, '3', 3],
    ['7', {}, '7', 7],
    ['0', { min: 1 }, '1', 1],
    [120, { max: 100 }, '100', 100],
    ['abc', {}, '', null],
    ['', {}, '', null],
    ['', { valueOnClear: 5 }, '5', 5],
    [null, {}, '', null],
    [undefined, {}, '', null],
  ])('%j with %j shows %j', (value, given, text, current) => {
    expect(shownNumber(value, { ...setup, ...given })).toEqual({ text, current });
  });
});

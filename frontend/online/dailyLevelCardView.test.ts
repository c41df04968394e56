import { describe, expect, it } from 'vitest';
import { cardKeys, cardTitle, rewardAmount } from './dailyLevelCardView';

describe('cardKeys', () => {
  it.each([
    [[12, 7, 3], [12, 7, 3]],
    // Missing, 0, NaN and texts are keyed by position.
    [[undefined, 0, Number.NaN, '4', null], ['#0', '#1', '#2', '#3', '#4']],
    // A level listed twice still gets a key of its own.
    [[5, 5, 1], [5, '#1', 1]],
  ])('of the ids %j are %j', (ids, keys) => {
    expect(cardKeys(ids.map((id) => ({ id })))).toEqual(keys);
  });
});

describe('cardTitle', () => {
  it.each([
    [{ name: '甲', title: '乙' }, '甲'],
    [{ name: '', title: '乙' }, '乙'],
    [{ name: '', title: '' }, '挑战 3'],
  ])('of %j in third place is %s', (card, title) => {
    expect(cardTitle(card, 2, '挑战 ')).toBe(title);
  });
});

describe('rewardAmount', () => {
  it.each([
    [{ value: '25' }, '25'],
    [{ value: 30 }, '30'],
    [{ value: 0 }, '0'],
    [{ value: '' }, '0'],
    [{ value: null }, '0'],
    [{}, '0'],
    [{ value: { a: 1 } }, '0'],
  ])('of %j is %s', (reward, amount) => {
    expect(rewardAmount(reward)).toBe(amount);
  });
});

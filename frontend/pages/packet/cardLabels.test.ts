import { describe, expect, it } from 'vitest';
import { nameLabels } from './cardLabels';

const cards = [{ label: '植物卡牌', options: [{ value: 'Pea', label: '豌豆' }, { value: 'Nut' }] }];
const tags = [{ label: '卡牌归类', options: [{ value: '#Attack', label: '攻击类' }] }];

describe('nameLabels', () => {
  it.each([
    ['Pea', '豌豆'],
    ['Nut', 'Nut'],
    ['#Attack', '攻击类'],
    ['Other', 'Other'],
    [undefined, ''],
  ])('%s shows as %s', (name, label) => expect(nameLabels(cards, tags)(name)).toBe(label));
});

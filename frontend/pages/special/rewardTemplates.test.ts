import { describe, expect, it } from 'vitest';
import {
  adjustedRewardFirst,
  findRewardTemplate,
  rewardChoices,
  rewardTemplates,
  rewardValueKind,
  type RewardTemplate,
} from './rewardTemplates';

const NOTES = [{ value: 'NoteWelcome', label: '欢迎信' }];
const TEMPLATES = rewardTemplates([
  { value: 'Noone', label: '无奖励', choose: 'none' },
  { value: 'Coin', label: '金币', choose: 'number' },
  { value: 'Note', label: '信件', choose: NOTES },
  { value: 'Plant', label: '解锁植物', choose: 'import:missing' },
  { value: 'Bare', label: '无选项' },
  'not a template',
  { label: 'no value' },
]);
const template = (type: string): RewardTemplate | undefined => findRewardTemplate(TEMPLATES, type);

describe('reward templates', () => {
  it('keeps the entries that carry a type', () => {
    expect(TEMPLATES.map((entry) => entry.value)).toEqual(['Noone', 'Coin', 'Note', 'Plant', 'Bare']);
    expect(rewardTemplates(null)).toEqual([]);
  });

  it.each([
    ['Noone', 'hidden'],
    ['Coin', 'number'],
    ['Note', 'list'],
    ['Plant', 'empty'],
    ['Bare', 'empty'],
    ['Unknown', 'hidden'],
  ])('the value item of %s is %s', (type, kind) => {
    expect(rewardValueKind(template(type))).toBe(kind);
  });

  it('offers the choices of a list type', () => {
    expect(rewardChoices(template('Note'))).toEqual(NOTES);
    expect(rewardChoices(template('Coin'))).toEqual([]);
  });

  it.each<[string, unknown, unknown]>([
    ['Coin', 250, 250],
    ['Coin', 0, 0],
    ['Coin', '', 100],
    ['Coin', 'NoteWelcome', 100],
    ['Coin', undefined, 100],
    ['Note', 250, ''],
    ['Noone', 'NoteWelcome', ''],
    ['Unknown', 5, ''],
  ])('choosing %s with RewardFirst %j leaves %j', (type, before, after) => {
    expect(adjustedRewardFirst(template(type), before)).toBe(after);
  });
});

import { describe, expect, it } from 'vitest';
import { findEntryTemplate, matchesPrimaryConstant, type EventTemplate } from './eventTemplate';

const constantField = (key: string, value: unknown, type = 'constant') => ({ value: key, label: key, property: { type, value } });

const spawnA: EventTemplate = { value: 'Spawn', label: '出怪A', class: ['WaveEvent'], primary: 'Kind', properties: [constantField('Kind', 'A')] };
const spawnB: EventTemplate = { value: 'Spawn', label: '出怪B', class: ['WaveEvent', 'Trigger'], primary: 'Kind', properties: [constantField('Kind', 'B')] };
const plain: EventTemplate = { value: 'Sun', label: '阳光', class: ['StartEvent'] };
const notConstant: EventTemplate = { value: 'Odd', label: '怪', primary: 'Kind', properties: [constantField('Kind', 'A', 'text')] };
const templates = [spawnA, spawnB, plain, notConstant];

describe('matchesPrimaryConstant', () => {
  it.each([
    ['no primary', plain, undefined, true],
    ['constant held', spawnA, { Kind: 'A' }, true],
    ['other constant', spawnA, { Kind: 'B' }, false],
    ['constant missing', spawnA, {}, false],
    ['data not an object', spawnA, 'A', false],
    ['loosely equal only', { ...spawnA, properties: [constantField('Kind', 1)] }, { Kind: '1' }, false],
    ['primary field not constant', notConstant, { Kind: 'A' }, false],
    ['no field of the primary key', { ...spawnA, properties: [] }, { Kind: 'A' }, false],
    ['a constant with only a default', { ...spawnA, properties: [{ value: 'Kind', property: { type: 'constant', default: 'D' } }] }, { Kind: 'D' }, true],
    ['a default-only constant needs its key', { ...spawnA, properties: [{ value: 'Kind', property: { type: 'constant', default: undefined } }] }, {}, false],
  ])('%s', (_case, template, data, expected) => {
    expect(matchesPrimaryConstant(template, data)).toBe(expected);
  });
});

describe('findEntryTemplate', () => {
  it.each([
    ['by constant, first', 'Spawn', { Kind: 'A' }, null, spawnA],
    ['by constant, second', 'Spawn', { Kind: 'B' }, null, spawnB],
    ['neither constant', 'Spawn', { Kind: 'C' }, null, undefined],
    ['class filter skips the first', 'Spawn', { Kind: 'B' }, 'Trigger', spawnB],
    ['class filter excludes', 'Spawn', { Kind: 'A' }, 'Trigger', undefined],
    ['plain by name', 'Sun', undefined, 'StartEvent', plain],
    ['unknown name', 'Moon', {}, null, undefined],
  ])('%s', (_case, name, data, templateClass, expected) => {
    expect(findEntryTemplate(templates, name, data, templateClass)).toBe(expected);
  });

  it('skips entries that are not objects and a class that is not a list', () => {
    expect(findEntryTemplate([null, 'Sun', { ...plain, class: 'StartEvent' }], 'Sun', undefined, 'StartEvent')).toBeUndefined();
  });
});

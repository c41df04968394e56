import { beforeEach, describe, expect, it } from 'vitest';
import { useTestResources } from '../testing/fixtureResources';
import { editorEvents, editorOptions, editorTemplates } from './fixtures/editorTemplates';
import { matchTemplateForObject } from './templateMatching';
import { matchesPrimaryConstant, type EventTemplate } from '../document/resourceModel/eventTemplate';
import { loadTemplateOptions } from './templateOptions';

const events = editorEvents() as EventTemplate[];
const labelOfMatch = (nameValue: string, dataObject?: unknown, hasDataField = dataObject !== undefined) =>
  matchTemplateForObject({ templatesArray: events, nameValue, dataObject, hasDataField })?.label ?? null;

describe('matchTemplateForObject', () => {
  it.each<[string, string, unknown, boolean | undefined, string | null]>([
    ['the first of two entries by its primary constant', 'Ambush', { Mode: 'Ground' }, undefined, '地下伏击'],
    ['the second by its own constant', 'Ambush', { Mode: 'Sky', MinColumn: 1 }, undefined, '空降伏击'],
    ['neither constant: no entry', 'Ambush', { Zombies: [] }, undefined, null],
    ['a primary that names no constant field never matches', 'Quake', { Power: 3 }, undefined, null],
    ['a primary constant with only a default matches what the editor wrote', 'Rain', { Kind: 'Sun' }, undefined, '下雨'],
    ['a default-only constant needs its key', 'Rain', {}, undefined, null],
    ['an entry with fields needs the parameter key', 'ShowMessage', undefined, false, null],
    ['an entry with fields and parameters', 'ShowMessage', { Text: 'x' }, undefined, '显示提示文字'],
    ['an entry without fields refuses the parameter key', 'RestoreMowers', {}, true, null],
    ['an entry without fields', 'RestoreMowers', undefined, false, '恢复小推车'],
    ['an unknown name', 'Nothing', undefined, false, null],
  ])('%s', (_, name, data, hasDataField, expected) => {
    expect(labelOfMatch(name, data, hasDataField)).toBe(expected);
  });

  it('tests the primary key as own data only', () => {
    const entry: EventTemplate = { value: 'X', primary: 'constructor', properties: [{ value: 'constructor', property: { type: 'constant', value: Object } }] };
    expect(matchesPrimaryConstant(entry, {})).toBe(false);
    expect(matchesPrimaryConstant(entry, null)).toBe(false);
  });
});

describe('loadTemplateOptions', () => {
  beforeEach(() => useTestResources(editorOptions(), editorTemplates()));

  it('offers the entries of the class with unique option values', async () => {
    const { templatesArray, templateOptions } = await loadTemplateOptions({ templateSourceKey: 'event', classFilter: 'Trigger' });
    expect(templatesArray).toHaveLength(events.length);
    expect(templateOptions).toEqual([
      { value: 'Wait_11_0', label: '等待时间', originalValue: 'Wait', templateIndex: 11 },
      { value: 'ClickContinue_12_1', label: '点击继续', originalValue: 'ClickContinue', templateIndex: 12 },
    ]);
  });

  it('offers every entry without a class, and nothing from a list that is not one', async () => {
    expect((await loadTemplateOptions({ templateSourceKey: 'event' })).templateOptions).toHaveLength(events.length);
    const constructorList = await loadTemplateOptions({ templateSourceKey: 'constructor', classFilter: 'Trigger' });
    expect([constructorList.templatesArray, constructorList.templateOptions]).toEqual([[], []]);
  });
});

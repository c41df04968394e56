import { beforeEach, describe, expect, it } from 'vitest';
import { useTestResources } from '../testing/fixtureResources';
import { classGroupOf, resolveCharacterClass } from './classResolution';
import { editorOptions, editorTemplates } from './fixtures/editorTemplates';

beforeEach(() => useTestResources(editorOptions(), editorTemplates()));

describe('resolveCharacterClass', () => {
  it.each<[string, unknown, string, string | null]>([
    ['a plain name', 'Pea', 'character', 'plant'],
    ['an entry matched by value', 'ZombieA', 'character', 'zombie'],
    ['by name', 'ZombieB', 'character', 'zombie'],
    ['by id', 'ZombieC', 'character', 'zombie'],
    ['the first element of a list', ['ZombieA', 'Pea'], 'card', 'zombieCard'],
    ['a list without a string first', [3, 'Pea'], 'character', null],
    ['no match', 'Nobody', 'character', null],
    ['a missing group', 'Pea', 'vehicle', null],
    ['a prototype key as group', 'Pea', 'constructor', null],
    ['not a name', 42, 'character', null],
  ])('%s', async (_, name, group, expected) => {
    expect(await resolveCharacterClass(name, group)).toBe(expected);
  });

  it('answers null without a classTypeComputed map', async () => {
    useTestResources(editorOptions(), { attribute: [] });
    expect(await resolveCharacterClass('Pea', 'character')).toBeNull();
  });
});

describe('classGroupOf', () => {
  it.each([
    ['zombieCard', 'card'],
    ['zombie', 'character'],
    ['plant', 'character'],
    ['other', null],
  ])('%s is in %s', async (className, group) => {
    expect(await classGroupOf(className)).toBe(group);
  });
});

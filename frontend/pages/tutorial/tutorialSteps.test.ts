// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillTutorialDefaults } from './tutorialSteps';

describe('fillTutorialDefaults', () => {
  it.each([
    [{}, { Tutorial: { SaveKey: '', Step: [] } }],
    [{ Tutorial: '' }, { Tutorial: { SaveKey: '', Step: [] } }],
    [{ Tutorial: { SaveKey: 's' } }, { Tutorial: { SaveKey: 's', Step: [] } }],
    [{ Tutorial: [1] }, { Tutorial: [1] }],
  ])('%j, filled once or twice', (given, expected) => {
    const document = structuredClone(given) as LevelDocument;
    fillTutorialDefaults(document);
    expect(document).toEqual(expected);
    fillTutorialDefaults(document);
    expect(document).toEqual(expected);
  });
});

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument } from '../../document/types';
import { testOptions, testTemplates, useTestResources } from '../../testing/fixtureResources';
import { resetStore } from '../../testing/resetStore';
import { filePreview, keptPreview } from './filePreview';

const LEVEL = { LevelName: 'a', Talk: { SaveKey: '', Talk: [] }, WaveManager: { Wave: [{ Spawn: [{ Zombie: 'Basic' }] }] } };
const data = () => contextManager.context.data as LevelDocument & typeof LEVEL;

async function shownText(): Promise<string> {
  const { lines } = await filePreview();
  return lines.between(0, lines.count);
}

/** What saving would write now, indented as the page shows it. */
const savedText = async () => JSON.stringify(await contextManager.fetchData(), null, 2);

beforeEach(async () => {
  useTestResources();
  vi.spyOn(console, 'log').mockImplementation(() => {});
  await resetStore(structuredClone(LEVEL));
});
afterEach(() => vi.restoreAllMocks());

describe('filePreview', () => {
  it('shows the text saving would write, indented by two spaces', async () => {
    expect(await shownText()).toBe(await savedText());
  });

  it('keeps the preview of an unchanged document without converting again', async () => {
    const fetchData = vi.spyOn(contextManager, 'fetchData');
    const first = await filePreview();
    expect(await filePreview()).toBe(first);
    expect(keptPreview()).toBe(first);
    expect(fetchData).toHaveBeenCalledTimes(1);
    expect(contextManager.context.hasChanges).toBe(false);
  });

  it('keeps the first conversion of a run, which learns the key order', async () => {
    vi.resetModules();
    const fresh = await import('./filePreview');
    (await import('../../testing/fixtureResources')).useTestResources(testOptions(), testTemplates(['WaveManager']));
    await (await import('../../testing/resetStore')).resetStore(structuredClone(LEVEL));
    const first = await fresh.filePreview();
    expect(first.lines.between(0, 2)).toBe('{\n  "WaveManager": {');
    expect(fresh.keptPreview()).toBe(first);
  });

  it.each([
    { what: 'a value written deep in the document', change: () => (data().WaveManager.Wave[0].Spawn[0].Zombie = 'Cone'), edits: true },
    { what: 'a key removed', change: () => delete (data() as Partial<typeof LEVEL>).WaveManager, edits: true },
    { what: 'an entry added to a list', change: () => data().Talk.Talk.push({ Text: 'hi' } as never), edits: true },
    { what: 'the document replaced', change: () => (contextManager.context.data = { LevelName: 'b' }), edits: true },
    { what: 'new option lists', change: () => useTestResources(testOptions(), testTemplates()), edits: false },
  ])('converts again after $what', async ({ change, edits }) => {
    const before = await shownText();
    change();
    expect(keptPreview()).toBeNull();
    const after = await shownText();
    expect(after).toBe(await savedText());
    expect(keptPreview()).not.toBeNull();
    expect(after !== before).toBe(edits);
  });

  it('converts again after a write made while the save hooks ran', async () => {
    const fetchData = contextManager.fetchData.bind(contextManager);
    vi.spyOn(contextManager, 'fetchData').mockImplementationOnce(async () => {
      const fileForm = await fetchData();
      data().LevelName = 'later';
      return fileForm;
    });
    expect((await filePreview()).fileForm.LevelName).toBe('a');
    expect((await filePreview()).fileForm.LevelName).toBe('later');
  });

  it('keeps no failed conversion', async () => {
    vi.spyOn(contextManager, 'fetchData').mockRejectedValueOnce(new Error('hook failed'));
    await expect(filePreview()).rejects.toThrow('hook failed');
    expect(keptPreview()).toBeNull();
    expect((await filePreview()).fileForm.LevelName).toBe('a');
  });
});

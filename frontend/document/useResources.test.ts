import { enableAutoUnmount, flushPromises } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { failTestResources, testOptions, testTemplates, useTestResources } from '../testing/fixtureResources';
import { withSetup } from '../testing/withSetup';
import { resourceService } from './ResourceService';
import { useResources } from './useResources';

enableAutoUnmount(afterEach);
afterEach(() => vi.restoreAllMocks());

describe('useResources', () => {
  it('takes what the cache holds at once, without asking it', () => {
    useTestResources();
    const ask = vi.spyOn(resourceService, 'getOptions');
    const [resources] = withSetup(() => useResources(vi.fn()));
    expect(resources.options.value).toEqual(testOptions());
    expect(resources.templates.value).toEqual(testTemplates());
    expect(resources.settled.value).toBe(true);
    expect(ask).not.toHaveBeenCalled();
  });

  it('asks the cache when mounted while nothing is loaded', async () => {
    resourceService.setLoaded(null);
    vi.spyOn(resourceService, 'loadAll').mockImplementation(async () => {
      useTestResources();
      return { options: testOptions(), templates: testTemplates(), defaultData: {} };
    });
    const [resources] = withSetup(() => useResources(vi.fn()));
    expect(resources.settled.value).toBe(false);
    await flushPromises();
    expect(resources.options.value).toEqual(testOptions());
    expect(resources.settled.value).toBe(true);
  });

  it('hands a failure over and leaves both empty', async () => {
    failTestResources('坏了');
    const failed = vi.fn();
    const [resources] = withSetup(() => useResources(failed));
    await flushPromises();
    expect(failed).toHaveBeenCalledWith('坏了');
    expect([resources.options.value, resources.templates.value, resources.settled.value]).toEqual([null, null, true]);
  });
});

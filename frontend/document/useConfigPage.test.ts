import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref } from 'vue';
import { contextManager } from './ContextManager';
import { fillAbsent } from './defaultsFill';
import { fileManager } from './FileManager';
import { onDataLoaded } from '../widgets/lifecycle/onDataLoaded';
import type { LevelDocument } from './types';
import { useConfigPage, useConfigState } from './useConfigPage';

const context = contextManager.context;

/** A section that fills its defaults, as the pages' sections do. */
const Section = defineComponent({
  setup() {
    const level = useConfigState();
    onDataLoaded(() => {
      fillAbsent(level, { LevelName: '示例', SunManager: {} });
      fillAbsent(level.SunManager!, { Begin: 300 });
    });
    return () => h('div');
  },
});

let pageData: LevelDocument;
const Page = defineComponent({
  setup() {
    pageData = useConfigPage(['LevelName', 'SunManager']).pageData;
    return () => h(Section);
  },
});

async function showPage(document: LevelDocument) {
  context.data = document;
  context.loading = false;
  contextManager.resetChanges();
  const wrapper = mount(Page);
  await nextTick();
  await nextTick();
  return wrapper;
}

afterEach(() => vi.restoreAllMocks());

describe('useConfigPage', () => {
  it('fills the defaults when shown without marking the document as changed', async () => {
    const wrapper = await showPage({ LevelName: null as unknown as string, Talk: { Talk: [] } });
    expect(context.data).toEqual({ LevelName: '示例', SunManager: { Begin: 300 }, Talk: { Talk: [] } });
    expect(context.hasChanges).toBe(false);
    wrapper.unmount();
  });

  it.each<[string, (level: LevelDocument) => void]>([
    ['a top-level key', (level) => (level.LevelName = 'x')],
    ['a nested member', (level) => (level.SunManager!.Begin = 25)],
    ['a removed nested member', (level) => delete level.SunManager!.Begin],
  ])('an edit of %s marks the document as changed at once', async (_, edit) => {
    const wrapper = await showPage({ LevelName: 'a', SunManager: { Begin: 1 } });
    edit(pageData);
    expect(context.hasChanges).toBe(true);
    wrapper.unmount();
  });

  it('reads and writes the store’s current document, also after it was replaced', async () => {
    const wrapper = await showPage({ LevelName: 'old' });
    context.data = { LevelName: 'new', Event: 'kept' };
    expect(pageData.LevelName).toBe('new');
    pageData.LevelName = 'edited';
    expect(context.data).toEqual({ LevelName: 'edited', Event: 'kept' });
    wrapper.unmount();
  });

  it('ignores edits while the file manager is loading, and fills after "dataLoaded"', async () => {
    const wrapper = await showPage({ LevelName: 'a', SunManager: { Begin: 1 } });
    context.loading = true;
    pageData.LevelName = 'b';
    context.loading = false;
    await nextTick();
    expect(context.hasChanges).toBe(false);

    context.loading = true;
    context.data = {};
    context.loading = false;
    fileManager.emit('dataLoaded', context.data);
    expect(context.data).toEqual({ LevelName: '示例', SunManager: { Begin: 300 } });
    await nextTick();
    expect(context.hasChanges).toBe(false);
    wrapper.unmount();
  });

  it('marks again after the mark was cleared, also inside values added meanwhile', async () => {
    const wrapper = await showPage({ LevelName: 'a', SunManager: { Begin: 1 } });
    pageData.SunManager = { Begin: 5, Extra: { Deep: 1 } };
    contextManager.resetChanges();
    (pageData.SunManager.Extra as { Deep: number }).Deep = 2;
    expect(context.hasChanges).toBe(true);
    wrapper.unmount();
  });

  it('draws a page once, with its defaults, and fills again when a kept-alive page is shown again', async () => {
    const drawn: unknown[] = [];
    const Drawn = defineComponent({
      setup() {
        const level = useConfigState();
        onDataLoaded(() => fillAbsent(level, { LevelName: '示例' }));
        return () => {
          drawn.push(level.LevelName);
          return h('p');
        };
      },
    });
    const DrawnPage = defineComponent({
      setup() {
        useConfigPage(['LevelName']);
        return () => h(Drawn);
      },
    });
    const shown = ref(true);
    const Host = defineComponent({ setup: () => () => h(KeepAlive, null, [shown.value ? h(DrawnPage) : h('i')]) });
    context.data = {};
    contextManager.resetChanges();
    const wrapper = mount(Host);
    await nextTick();
    expect(drawn).toEqual(['示例']);

    shown.value = false;
    await nextTick();
    context.data = {};
    shown.value = true;
    await nextTick();
    expect(context.data).toEqual({ LevelName: '示例' });
    expect(context.hasChanges).toBe(false);
    wrapper.unmount();
  });

  it('stops listening when the page is unmounted', async () => {
    const wrapper = await showPage({ LevelName: 'a' });
    const listeners = fileManager.eventListeners.get('dataLoaded')?.size ?? 0;
    wrapper.unmount();
    expect(fileManager.eventListeners.get('dataLoaded')?.size ?? 0).toBe(listeners - 1);
  });

  it('offers no page state outside a page', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(() => mount(Section)).toThrow('useConfigState must be used within useConfigPage scope');
  });
});

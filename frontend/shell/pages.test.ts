import { describe, expect, it } from 'vitest';
import { findPage, KEPT_PAGES, pages, pageTitle, UNKEPT_PAGES } from './pages';

describe('pages', () => {
  it('finds a page and its title, "未知页面" for any other key', () => {
    expect(findPage('json')?.title).toBe('JSON预览');
    expect(pageTitle('npc')).toBe('对话配置');
    expect(pageTitle('nothing')).toBe('未知页面');
  });

  // Loads the one page it names: every page's chunk at once took seconds on a busy machine.
  it('keeps every page alive but the JSON preview, named as its component is', async () => {
    expect(KEPT_PAGES).toBe(pages.length);
    const json = findPage('json')?.component as { __asyncLoader: () => Promise<{ __name?: string }> };
    expect(UNKEPT_PAGES).toEqual([(await json.__asyncLoader()).__name]);
  });
});

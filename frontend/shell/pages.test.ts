import { describe, expect, it } from 'vitest';
import { findPage, KEPT_PAGES, pages, pageTitle, UNKEPT_PAGES } from './pages';

describe('pages', () => {
  it('finds a page and its title, "未知页面" for any other key', () => {
    expect(findPage('json')?.title).toBe('JSON预览');
    expect(pageTitle('npc')).toBe('对话配置');
    expect(pageTitle('nothing')).toBe('未知页面');
  });

  it('keeps every page alive but the ones it names, which exist', async () => {
    expect(KEPT_PAGES).toBe(pages.length);
    const names = await Promise.all(
      pages.filter((page) => page.component).map(async (page) => {
        const loader = (page.component as { __asyncLoader: () => Promise<{ __name?: string }> }).__asyncLoader;
        return (await loader()).__name;
      }),
    );
    expect(names).toEqual(expect.arrayContaining(UNKEPT_PAGES));
  });
});

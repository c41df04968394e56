import { describe, expect, it } from 'vitest';
import { findPage, KEPT_PAGES, pages, pageTitle } from './pages';

describe('pages', () => {
  it('finds a page and its title, "未知页面" for any other key', () => {
    expect(findPage('json')?.title).toBe('JSON预览');
    expect(pageTitle('npc')).toBe('对话配置');
    expect(pageTitle('nothing')).toBe('未知页面');
  });

  it('keeps every page alive', () => {
    expect(KEPT_PAGES).toBe(pages.length);
  });
});

import { mount } from '@vue/test-utils';
import { ElConfigProvider } from 'element-plus';
import zhCn from 'element-plus/es/locale/lang/zh-cn';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, nextTick } from 'vue';
import ListPager from './ListPager.vue';
import { usePagedList, type PagedList } from './usePagedList';

function mountPager(total: number, page = 1) {
  let pages!: PagedList<unknown>;
  const Host = defineComponent(() => {
    pages = usePagedList(() => Array.from({ length: total }), 10);
    pages.page.value = page;
    return () => h(ElConfigProvider, { locale: zhCn }, () => h(ListPager, { pages, class: 'round-pager' }));
  });
  const wrapper = mount(Host, { attachTo: document.body });
  return { wrapper, pages };
}

/**
 * The markup with comments, blank text, the order of class names and the style scope of inner
 * elements (which no rule of the pager's scope selects) left out.
 */
function markup(element: Element): string {
  const copy = element.cloneNode(true) as Element;
  for (const each of [copy, ...copy.querySelectorAll('*')]) {
    const names = each.getAttribute('class');
    if (names !== null) each.setAttribute('class', names.split(/\s+/).filter(Boolean).sort().join(' '));
    if (each !== copy) for (const name of each.getAttributeNames()) if (name.startsWith('data-v-')) each.removeAttribute(name);
  }
  return copy.outerHTML
    .replace(/<!--.*?-->/g, '')
    .replace(/>\s+/g, '>')
    .replace(/\s+</g, '<');
}

describe('ListPager', () => {
  it('shows nothing while the list fits on one page', () => {
    expect(mountPager(10).wrapper.find('.el-pagination').exists()).toBe(false);
  });

  it.each([
    [20, 1],
    [20, 2],
    [201, 1],
    [201, 5],
    [201, 10],
    [201, 18],
    [201, 21],
  ])('with %i entries on page %i, is drawn as Element Plus draws it', async (total, page) => {
    const { wrapper } = mountPager(total, page);
    await nextTick();
    const drawn = markup(wrapper.element);
    await wrapper.find('.el-pagination').trigger('pointerover');
    await nextTick();
    expect(wrapper.find('.el-pagination').classes()).toContain('round-pager');
    expect(markup(wrapper.element)).toBe(drawn);
    wrapper.unmount();
  });

  it.each([
    ['a page number', 'li:nth-child(3)', 3],
    ['the next button', '.btn-next', 2],
    ['the jump on', '.btn-quicknext', 6],
  ])('takes a click on %s that reached the drawing', async (_what, selector, page) => {
    const { wrapper, pages } = mountPager(201);
    await nextTick();
    (wrapper.find(selector).element as HTMLElement).click();
    await nextTick();
    await nextTick();
    expect(pages.page.value).toBe(page);
    wrapper.unmount();
  });

  it('hands a focus that reached the drawing to the same item of the real pager', async () => {
    const { wrapper } = mountPager(201);
    await nextTick();
    (wrapper.find('li:nth-child(2)').element as HTMLElement).focus();
    await nextTick();
    await nextTick();
    expect(document.activeElement?.getAttribute('aria-label')).toBe('第 2 页');
    wrapper.unmount();
  });
});

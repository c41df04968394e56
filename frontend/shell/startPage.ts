import type { PageKey } from './pages';

/** The page both layouts open on. */
export const START_PAGE: PageKey = 'basic';

/** The start page's chunk: start-up fetches it beside the layout's, so the first render draws the page. */
export const loadStartPage = () => import('../pages/basic/BasicConfigPage.vue');

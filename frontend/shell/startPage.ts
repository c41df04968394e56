import type { PageKey } from './pages';

/** The page both layouts open on. */
export const START_PAGE: PageKey = 'basic';

import type { Component } from 'vue';
import { lazyCode } from '../common/lazyCode';

/** OptionSelect's real select, whose code start-up need not evaluate. */
export const realOptionSelect = lazyCode<Component>(() => import('./RealOptionSelect.vue').then((module) => module.default));

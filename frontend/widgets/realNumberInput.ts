import type { Component } from 'vue';
import { lazyCode } from '../common/lazyCode';

/** NumberInput's real input, whose code start-up need not evaluate. */
export const realNumberInput = lazyCode<Component>(() => import('./inputNumber').then((module) => module.ElInputNumber));

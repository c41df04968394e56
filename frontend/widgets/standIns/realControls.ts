// The real controls the stand-ins give way to. Each one's code loads apart, when first needed, so
// that start-up, which shows only stand-ins, does not evaluate Element Plus's components.
import type { Component } from 'vue';
import { lazyCode } from '../../common/lazyCode';

/** OptionSelect's real select. */
export const realOptionSelect = lazyCode<Component>(() => import('./RealOptionSelect.vue').then((module) => module.default));

/** NumberInput's real input. */
export const realNumberInput = lazyCode<Component>(() => import('../fields/inputNumber').then((module) => module.ElInputNumber));

/** LabelledSwitch's real switch. */
export const realSwitch = lazyCode<Component>(() => import('../fields/switch').then((module) => module.ElSwitch));

import type { Component } from 'vue';
import { lazyCode } from '../common/lazyCode';

/** LabelledSwitch's real switch, whose code start-up need not evaluate. */
export const realSwitch = lazyCode<Component>(() => import('./switch').then((module) => module.ElSwitch));

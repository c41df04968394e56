// Checks that a widget's stand-in looks as its real component does once mounted.
import { flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElSelect } from 'element-plus';
import { expect } from 'vitest';
import type { Component } from 'vue';

// Generated ids, comments and scoping attributes differ between two mounts; the real select
// also doubles one class and indents its markup. What an input holds is compared on its own.
export const comparableMarkup = (html: string) =>
  html
    .replace(/<!--.*?-->|\s(id="el-id[^"]*"|(aria-controls|aria-activedescendant|data-v-\w+|value)="[^"]*")/g, '')
    .replace(/el-tooltip__trigger el-tooltip__trigger/, 'el-tooltip__trigger')
    .replace(/>\s+</g, '><');

// Markup with what its inputs hold, which the markup alone does not show.
const drawing = (wrapper: VueWrapper) => [comparableMarkup(wrapper.html()), wrapper.findAll('input').map((input) => (input.element as HTMLInputElement).value)];

/**
 * Mounts the widget twice, as its stand-in and then reached, and expects the same markup of both.
 * `real`: the component it stands in for, by default Element Plus's select.
 */
export async function expectStandInAsReal(mountWidget: () => VueWrapper, real: Component = ElSelect): Promise<void> {
  const drawn = mountWidget();
  await flushPromises();
  expect(drawn.findComponent(real).exists()).toBe(false);
  const closed = drawing(drawn);
  drawn.unmount();
  const reached = mountWidget();
  await reached.trigger('pointerover');
  await flushPromises();
  expect(reached.findComponent(real).exists()).toBe(true);
  expect(closed).toEqual(drawing(reached));
}

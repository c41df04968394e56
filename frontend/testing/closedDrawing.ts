// Checks that a select drawn closed looks as its real select does once mounted.
import { flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElSelect } from 'element-plus';
import { expect } from 'vitest';

// Generated ids, comments and scoping attributes differ between two mounts; the real select
// also doubles one class and indents its markup.
const shown = (html: string) =>
  html
    .replace(/<!--.*?-->|\s(id="el-id[^"]*"|(aria-controls|aria-activedescendant|data-v-\w+)="[^"]*")/g, '')
    .replace(/el-tooltip__trigger el-tooltip__trigger/, 'el-tooltip__trigger')
    .replace(/>\s+</g, '><');

/** Mounts the select twice, drawn and then reached, and expects the same markup of both. */
export async function expectDrawnAsReal(mountSelect: () => VueWrapper): Promise<void> {
  const drawn = mountSelect();
  await flushPromises();
  expect(drawn.findComponent(ElSelect).exists()).toBe(false);
  const drawing = drawn.html();
  drawn.unmount();
  const real = mountSelect();
  await real.trigger('pointerover');
  expect(real.findComponent(ElSelect).exists()).toBe(true);
  expect(shown(drawing)).toBe(shown(real.html()));
}

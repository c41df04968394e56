// The widget drivers of the harness against Element Plus itself: a small workbench of the
// widgets the pages use, mounted in the real webview from Element Plus's and Vue's own builds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { waitForLayout } from './harness/page.mjs';
import { answerConfirm, cancelBox, confirmBox, pickOption, setSwitch, switchTab, typeNumber } from './harness/widgets.mjs';

const modules = new URL('../../frontend/node_modules/', import.meta.url);
const builds = ['vue/dist/vue.global.prod.js', 'element-plus/dist/index.full.min.js'].map((file) =>
  readFileSync(new URL(file, modules), 'utf8'),
);
const styles = readFileSync(new URL('element-plus/dist/index.css', modules), 'utf8');

const WORKBENCH = `
  <el-select class="single" v-model="state.single">
    <el-option v-for="[value, label] in options" :key="value" :value="value" :label="label" :disabled="value === 'off'" />
  </el-select>
  <el-select class="multiple" v-model="state.multiple" multiple>
    <el-option v-for="[value, label] in options" :key="value" :value="value" :label="label" />
  </el-select>
  <div class="count-field"><el-input-number v-model="state.count" :min="0" :max="10" /></div>
  <el-tabs v-model="state.tab">
    <el-tab-pane label="第一波" name="first">一</el-tab-pane>
    <el-tab-pane label="第二波" name="second">二</el-tab-pane>
  </el-tabs>
  <el-switch class="fog" v-model="state.fog" />
  <el-button class="ask" @click="ask">ask</el-button>`;

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
  await app.session.executeSync(
    `const [builds, styles, template] = arguments;
     for (const code of builds) {
       const script = document.createElement('script');
       script.textContent = code;
       document.head.append(script);
     }
     const style = document.createElement('style');
     style.textContent = styles;
     document.head.append(style);
     document.querySelector('#app').style.display = 'none';
     const root = document.createElement('div');
     document.body.append(root);
     const state = (window.workbench = Vue.reactive({ single: '', multiple: [], count: 1, tab: 'first', fog: false, answer: null }));
     const ask = () => ElementPlus.ElMessageBox.confirm('删除这一波?', '提示', { type: 'warning', confirmButtonText: '删除' })
       .then(() => (state.answer = 'confirmed'), () => (state.answer = 'cancelled'));
     const options = [['normal', '普通僵尸'], ['cone', '路障僵尸'], ['off', '停用僵尸']];
     Vue.createApp({ setup: () => ({ state, ask, options }), template }).use(ElementPlus).mount(root);
     return true;`,
    [builds, styles, WORKBENCH],
  );
});
after(() => app?.close());

const state = () => app.session.executeSync('return JSON.parse(JSON.stringify(window.workbench))');

async function answeredBox(answer) {
  await app.session.executeSync(`window.workbench.answer = null; document.querySelector('.ask').click(); return true;`);
  await answer();
  const deadline = Date.now() + 5000;
  while ((await state()).answer === null && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
  return (await state()).answer;
}

test('pickOption chooses in a single select, again and again, and refuses a disabled option', async () => {
  await pickOption(app, '.single', '路障僵尸');
  assert.equal((await state()).single, 'cone');
  await pickOption(app, '.single', '普通僵尸');
  assert.equal((await state()).single, 'normal');
  await assert.rejects(pickOption(app, '.single', '停用僵尸'), /disabled/);
});

test('pickOption adds to a multiple select and keeps what is chosen', async () => {
  await pickOption(app, '.multiple', '普通僵尸');
  await pickOption(app, '.multiple', '路障僵尸');
  await pickOption(app, '.multiple', '普通僵尸');
  assert.deepEqual((await state()).multiple, ['normal', 'cone']);
});

test('typeNumber commits the value and answers what the field shows within its limits', async () => {
  assert.equal(await typeNumber(app, '.count-field', 7), '7');
  assert.equal((await state()).count, 7);
  assert.equal(await typeNumber(app, '.count-field', 42), '10');
  assert.equal((await state()).count, 10);
});

test('switchTab shows a tab; setSwitch turns a switch on and off, once', async () => {
  await switchTab(app, '第二波');
  assert.equal((await state()).tab, 'second');
  await setSwitch(app, '.fog', true);
  await setSwitch(app, '.fog', true);
  assert.equal((await state()).fog, true);
  await setSwitch(app, '.fog', false);
  assert.equal((await state()).fog, false);
});

test('the message box is confirmed, cancelled, or answered by its button text', async () => {
  assert.equal(await answeredBox(() => confirmBox(app)), 'confirmed');
  assert.equal(await answeredBox(() => cancelBox(app)), 'cancelled');
  assert.equal(await answeredBox(() => answerConfirm(app, '删除')), 'confirmed');
});

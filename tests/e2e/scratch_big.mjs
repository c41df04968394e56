import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { openPage, openLevel } from './harness/editor.mjs';
import { waitForLayout } from './harness/page.mjs';
let app;
before(async () => { app = await launchApp(); await waitForLayout(app); });
after(() => app?.close());
test('big', async () => {
  await openPage(app, 'basic'); await openPage(app, 'json');
  const big = (l) => l.repeat(10 * 1024 * 1024);
  const level = { Map: 'Frontlawn', LevelName: big('a'), Description: big('b'), Talk: { SaveKey: '', Talk: [{ Text: big('c') }] } };
  await openLevel(app, { Map: 'Frontlawn', LevelName: `a${' '.repeat(60000)}b` }, { name: 'blanks.json' });
  console.log('blanks opened');
  const start = Date.now();
  const opening = openLevel(app, level, { name: 'big.json' }).catch((e) => console.log('open failed', String(e)));
  for (let i = 0; i < 8; i++) {
    const t = Date.now();
    const r = await app.session.executeSync(`return [document.querySelector('.json-preview')?.textContent.length, document.querySelector('.el-loading-mask, .is-loading') ? 'loading' : '', (window.__shownMessages||[]).map(m=>m.text).join('|')]`).catch((e) => String(e));
    console.log('poll', Date.now() - start, Date.now() - t, JSON.stringify(r));
    await new Promise((r) => setTimeout(r, 2000));
  }
  await opening;
});

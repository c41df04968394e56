// Event lists of 10,000 and 100,000 entries on the real program: the event page shows one page
// of them at once, so it opens, turns pages and takes an edit while the window stays answering,
// with as many elements on the page as a short list; the saved file holds every event.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, waitFor, waitForLayout, waitForMessage } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const events = (count) => Array.from({ length: count }, (_, index) => ({ EventName: `E${index}`, Value: { n: index } }));

/** The titles of the event entries on screen. */
function shownTitles() {
  return app.session.executeSync("return [...document.querySelectorAll('.event-list .entry-title')].map((title) => title.textContent)");
}

for (const count of [10_000, 100_000]) {
  test(`${count} events show a page at a time and are all saved`, async () => {
    await openLevel(app, { Event: { EventInit: events(count), EventReady: [], EventStart: [] } }, { name: `events-${count}.json` });
    await openPage(app, 'event');
    await waitFor(app, "return document.querySelectorAll('.event-list .entry-item').length === 50", [], { what: 'the first page of events' });
    assert.deepEqual((await shownTitles()).slice(0, 2), ['E0', 'E1']);
    // What the page holds does not grow with the list: one page of entries, not all of them.
    const elements = await app.session.executeSync("return document.getElementsByTagName('*').length");
    assert.ok(elements < 5000, `${elements} elements on the page`);

    await click(app, '.event-list .el-pager li:last-child');
    await waitFor(app, "return [...document.querySelectorAll('.event-list .entry-title')].at(-1)?.textContent === arguments[0]", [`E${count - 1}`], {
      what: 'the last page of events',
    });
    // The first "删除" on screen removes the first event of the last page.
    const removed = count - 50;
    await click(app, '.event-list button', '删除');
    await waitForMessage(app, '事件已删除');

    const saved = await saveAs(app, { name: `events-${count}-saved.json` });
    assert.equal(saved.Event.EventInit.length, count - 1);
    assert.deepEqual(saved.Event.EventInit[removed], { EventName: `E${removed + 1}`, Value: { n: removed + 1 } });
    assert.deepEqual(saved.Event.EventInit.at(-1), { EventName: `E${count - 1}`, Value: { n: count - 1 } });
  });
}

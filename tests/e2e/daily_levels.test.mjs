// The daily levels against a local stand-in of the online service: the desktop dialog behind
// the toolbar's calendar button and the mobile dialog behind the drawer's "在线关卡" tile, with
// their loading failure and retry, the empty list and the import into the editor.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixture, launchApp } from './harness/app.mjs';
import { openDrawer } from './harness/editor.mjs';
import { localService } from './harness/service.mjs';
import { answerConfirm, click, isShown, waitFor, waitForLayout, waitForRecord, waitForShownMessage, waitForText } from './harness/page.mjs';

const LEVEL = fixture('shell-level.json');
const SAVED = fixture('shell-level.saved.json');
const OPEN_BUTTON = '.open-button .el-button-group > .el-button:first-child';
const NIGHT = '<b>沙漠</b>之夜';

/** What the stand-in answers to GET /get_daily_levels. */
let listAnswer;
let service;
let otherHost;
let app;

function levelList() {
  return {
    LevelList: ['12', '7', '3'],
    LevelMeta: {
      12: { name: NIGHT, type: '生存', reward: { type: 'Coin', value: 50 } },
      // Appended to the service's address, this would send the request to the other host.
      7: { name: '远方', api: `@${new URL(otherHost.url).host}/level` },
      3: { name: '今日关卡', api: '/levels/three' },
    },
    LevelDateMap: { '2025-05-30': ['12'], '2025-06-01': ['3'] },
  };
}

before(async () => {
  otherHost = await localService({ '/level': () => ({ LevelName: '别处' }) });
  service = await localService({
    '/get_daily_levels': () => listAnswer(),
    '/get_daily_level/12': () => LEVEL,
    '/levels/three': () => ({ LevelName: '三', Map: 'Frontlawn' }),
    '/levels/gone': () => ({ error: 'level not found' }),
    '/levels/html': () => '<!DOCTYPE html><html><body>Not Found</body></html>',
    '/levels/empty': () => '',
    '/levels/big': () => '{"LevelName":"大数","Map":"Egypt","Seed":123456789012345678901234567890,"Ok":[0.1,1e21]}',
  });
  app = await launchApp({ service, files: { 'home/Documents/level.json': LEVEL } });
  await waitForLayout(app);
});

after(async () => {
  try {
    await app?.close();
  } finally {
    await service?.close();
    await otherHost?.close();
  }
});

const listRequests = () => service.requestsTo('/get_daily_levels');
const texts = (selector) => app.session.executeSync(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent.trim())`, [selector]);
const classesOf = (selector) => app.session.executeSync(`return [...document.querySelectorAll(arguments[0])].map((e) => [...e.classList])`, [selector]);
const shownCount = (selector) =>
  app.session.executeSync(`return [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length > 0).length`, [selector]);

function waitForShown(selector, what = selector) {
  return waitFor(app, `return [...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)`, [selector], { what });
}

/**
 * Waits until the dialog matching `selector` is closed or closing. Its fade-out ends on an
 * animation frame, which a loaded machine may hold back for seconds: the closing starts at once.
 */
function waitForClosing(selector) {
  return waitFor(
    app,
    `const box = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     return !box || box.closest('.el-overlay').classList.contains('dialog-fade-leave-active');`,
    [selector],
    { what: `${selector} to close` },
  );
}

/** Whether the dialog matching `selector` is shown and not closing. */
function isOpen(selector) {
  return app.session.executeSync(
    `const box = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     return !!box && !box.closest('.el-overlay').classList.contains('dialog-fade-leave-active');`,
    [selector],
  );
}

/** Clicks the import button of the card at `index` of the shown list. */
function importCard(buttonSelector, index) {
  return app.session.executeSync(`document.querySelectorAll(arguments[0])[arguments[1]].click()`, [buttonSelector, index]);
}

describe('the desktop daily challenge dialog', () => {
  const dialog = '.daily-challenge-dialog';
  const close = async () => {
    await click(app, `${dialog} .el-dialog__headerbtn`);
    await waitForClosing(dialog);
  };

  test('shows a failed load with "重试", which loads the cards', async () => {
    // The relay hands over a failing server's page whatever its status.
    listAnswer = () => '<html>bad gateway</html>';
    await click(app, '.calendar-button');
    await waitForShown(`${dialog} .error-container`);
    const [error] = await texts(`${dialog} .error-container p`);
    assert.match(error, /^加载每日挑战数据失败: /);
    assert.equal(await shownCount(`${dialog} .challenge-card`), 0);

    listAnswer = levelList;
    await click(app, `${dialog} .retry-button`);
    await waitFor(app, `return document.querySelectorAll('.daily-challenge-dialog .challenge-card').length === 3`);
    assert.equal(listRequests(), 2);
  });

  test('reads the service texts as text, with the dates and today marked', async () => {
    assert.deepEqual(await texts(`${dialog} .title-text`), [NIGHT, '远方', '今日关卡']);
    assert.equal(await app.session.executeSync(`return document.querySelector('.daily-challenge-dialog .title-text b')`), null);
    assert.deepEqual(await texts(`${dialog} .challenge-date`), ['05/30', '--/--', '今天']);
    assert.ok((await classesOf(`${dialog} .challenge-date`))[2].includes('today-date'));
    assert.deepEqual(await texts(`${dialog} .challenge-card:first-child .info-value`), ['生存', '50 金币']);
    // The dialog's own style sheets reached its parts, the import button included.
    const sizes = await app.session.executeSync(`return ['.challenge-card', '.import-button', '.dialog-content']
      .map((part) => getComputedStyle(document.querySelector('.daily-challenge-dialog ' + part)).height)`);
    assert.deepEqual(sizes, ['180px', '32px', '450px']);
    await close();
  });

  test('shows the empty state, loading anew at each opening', async () => {
    listAnswer = () => ({ LevelList: [], LevelMeta: {} });
    await click(app, '.calendar-button');
    await waitForText(app, `${dialog} .empty-state .el-empty__description`, '暂无每日挑战数据');
    assert.equal(listRequests(), 3);
    await close();
  });

  test('imports a level as a new unsaved document; saving asks where and writes its file form', async () => {
    app.answerDialogs(join(app.documents, 'level.json'));
    await click(app, OPEN_BUTTON);
    await waitForText(app, '.file-title', 'level.json');
    listAnswer = levelList;
    await click(app, '.calendar-button');
    await waitForShown(`${dialog} .import-button`);

    // A path that would leave the service: the card cannot be imported, and says why.
    await importCard(`${dialog} .import-button`, 1);
    const away = `导入挑战失败: 关卡地址不在在线服务上: @${new URL(otherHost.url).host}/level`;
    assert.equal((await waitForShownMessage(app, away)).type, 'error');
    assert.equal(otherHost.requestsTo('/level'), 0);
    assert.equal(await isOpen(dialog), true);

    const asked = app.record().length;
    await importCard(`${dialog} .import-button`, 0);
    assert.equal((await waitForShownMessage(app, `挑战 "${NIGHT}" 导入成功`)).type, 'success');
    await waitForClosing(dialog);
    await waitForText(app, '.file-title', `${NIGHT} *`);
    assert.equal(app.record().length, asked, 'nothing to save, so nothing asked');

    const target = join(app.documents, 'imported.json');
    app.answerDialogs(target);
    await click(app, '.save-button');
    await waitForText(app, '.file-title', 'imported.json');
    assert.deepEqual([app.record().at(-1).kind, app.record().at(-1).options.defaultPath], ['save', '<b>沙漠<_b>之夜.json']);
    assert.equal(readFileSync(target, 'utf8'), SAVED);
    assert.equal(readFileSync(join(app.documents, 'level.json'), 'utf8'), LEVEL);
  });

  test('over unsaved changes asks first; Cancel imports nothing', async () => {
    await click(app, '.calendar-button');
    await waitForShown(`${dialog} .import-button`);
    await importCard(`${dialog} .import-button`, 0);
    await waitForText(app, '.file-title', `${NIGHT} *`);

    const asked = app.record().length;
    app.answerDialogs('Cancel');
    await click(app, '.calendar-button');
    await waitForShown(`${dialog} .import-button`);
    await importCard(`${dialog} .import-button`, 2);
    const record = await waitForRecord(app, asked + 1);
    assert.deepEqual([record.at(-1).kind, record.at(-1).title], ['message', '导入关卡前保存确认']);
    await waitFor(app, `return [...document.querySelectorAll('.daily-challenge-dialog .import-button')].every((b) => b.textContent.trim() === '导入关卡')`);
    assert.equal(await isOpen(dialog), true);
    await waitForText(app, '.file-title', `${NIGHT} *`);

    app.answerDialogs('DontSave');
    await importCard(`${dialog} .import-button`, 2);
    await waitForClosing(dialog);
    await waitForText(app, '.file-title', '今日关卡 *');
  });

  test('imports only a level: an error object, an HTML page or an empty answer leaves the document', async () => {
    listAnswer = () => ({
      LevelList: ['g', 'h', 'e'],
      LevelMeta: { g: { api: '/levels/gone' }, h: { api: '/levels/html' }, e: { api: '/levels/empty' } },
    });
    await click(app, '.calendar-button');
    await waitFor(app, `return document.querySelectorAll('.daily-challenge-dialog .challenge-card').length === 3`);
    const messages = [
      '导入挑战失败: 服务的回答不是关卡: level not found',
      '导入挑战失败: 未找到关卡: 服务的回答不是JSON',
      '导入挑战失败: 未找到关卡: 服务的回答为空',
    ];
    for (const [index, message] of messages.entries()) {
      await importCard(`${dialog} .import-button`, index);
      assert.equal((await waitForShownMessage(app, message)).type, 'error');
    }
    assert.equal(await isOpen(dialog), true);
    await waitForText(app, '.file-title', '今日关卡 *');
    await close();
  });
  test('names the numbers of a level that a double cannot hold', async () => {
    listAnswer = () => ({ LevelList: ['b'], LevelMeta: { b: { name: '大数', api: '/levels/big' } } });
    await click(app, '.calendar-button');
    await waitForShown(`${dialog} .import-button`);
    app.answerDialogs('DontSave');
    await importCard(`${dialog} .import-button`, 0);
    await waitFor(
      app,
      `return [...document.querySelectorAll('.el-message-box')].some((box) => box.getClientRects().length > 0
         && box.querySelector('.el-message-box__message').textContent === arguments[0])`,
      ['有 1 个数字超出可保存的精度或范围，保存时将被改写:\nSeed = 123456789012345678901234567890'],
      { what: 'the box naming the number' },
    );
    await answerConfirm(app, '知道了');
    await waitForClosing(dialog);
    await waitForText(app, '.file-title', '大数 *');
  });
});

describe('a long list of daily levels', () => {
  const dialog = '.daily-challenge-dialog';
  const cards = () => app.session.executeSync(`return document.querySelectorAll('.daily-challenge-dialog .challenge-card').length`);

  test('is drawn a step at a time as the user scrolls', async () => {
    const ids = Array.from({ length: 10000 }, (_, i) => String(i + 1));
    listAnswer = () => ({ LevelList: ids, LevelMeta: {}, LevelDateMap: { '2025-06-01': ids } });
    await click(app, '.calendar-button');
    await waitFor(app, `return document.querySelectorAll('.daily-challenge-dialog .challenge-card').length > 0`);
    const first = await cards();
    assert.ok(first < 200, `${first} cards drawn at once`);
    assert.deepEqual(await texts(`${dialog} .challenge-date`), Array(first).fill('今天'));
    await app.session.executeSync(`const content = document.querySelector('.daily-challenge-dialog .dialog-content');
      content.scrollTop = content.scrollHeight;`);
    await waitFor(app, `return document.querySelectorAll('.daily-challenge-dialog .challenge-card').length > arguments[0]`, [first], {
      what: 'more cards after scrolling to the end',
    });
    await click(app, `${dialog} .el-dialog__headerbtn`);
    await waitForClosing(dialog);
  });
});

describe('the mobile online levels dialog', () => {
  const dialog = '.mobile-daily-dialog';

  before(async () => {
    await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
    await waitForLayout(app);
  });

  async function openFromTile() {
    await openDrawer(app);
    await click(app, '.tile', '在线关卡');
  }

  test('shows a failed load with "重试", then the cards in their strip above the drawer', async () => {
    listAnswer = () => 'not json';
    await openFromTile();
    await waitForShown(`${dialog} .error-container`);
    assert.match((await texts(`${dialog} .error-container p`))[0], /^加载每日挑战数据失败: /);

    listAnswer = levelList;
    await click(app, `${dialog} .retry-button`);
    await waitFor(app, `return document.querySelectorAll('.mobile-daily-dialog .cards-row .challenge-card').length === 3`);
    assert.deepEqual(await texts(`${dialog} .title-text`), [NIGHT, '远方', '今日关卡']);
    assert.deepEqual(await texts(`${dialog} .date-chip`), ['05/30', '--/--', '今天']);
    assert.ok((await classesOf(`${dialog} .challenge-card`))[2].includes('today'));
    assert.equal(await isShown(app, '.drawer-backdrop'), true, 'the drawer stays open below the dialog');
  });

  test('shows the empty state at the next opening', async () => {
    await click(app, `${dialog} .el-dialog__headerbtn`);
    await waitForClosing(dialog);
    listAnswer = () => [];
    await openFromTile();
    await waitForText(app, `${dialog} .empty-state .el-empty__description`, '暂无在线关卡');
    await click(app, `${dialog} .el-dialog__headerbtn`);
    await waitForClosing(dialog);
  });

  test('imports a level and closes', async () => {
    listAnswer = levelList;
    await openFromTile();
    await waitForShown(`${dialog} .import-btn`);
    await importCard(`${dialog} .import-btn`, 2);
    assert.equal((await waitForShownMessage(app, '挑战 "今日关卡" 导入成功')).type, 'success');
    await waitForClosing(dialog);
    // The drawer's export writes the document that the store now holds.
    const target = join(app.documents, 'exported.json');
    app.answerDialogs(target);
    await click(app, '.tile', '导出关卡');
    await waitForShownMessage(app, '关卡导出成功');
    assert.equal(JSON.parse(readFileSync(target, 'utf8')).LevelName, '三');
  });
});

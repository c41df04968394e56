// Types into the level name of a large level at a person's pace and prints how far the host's
// recovery copy trails the keys (the time from a letter's press until the host holds it) and the
// longest freeze of the window while the copies are taken and written.
//   node bench/pages/recoveryWhileTyping.mjs [waves] [seconds]   # defaults: 20000 waves, 20 s
import './testBuild.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel, openPage } = await import('../../tests/e2e/harness/editor.mjs');
const { pressKeys } = await import('../../tests/e2e/harness/keyboard.mjs');
const { pointerClick, waitForLayout } = await import('../../tests/e2e/harness/page.mjs');
const { median, row } = await import('./pageBench.mjs');

const WAVES = Number(process.argv[2] ?? 20_000);
const SECONDS = Number(process.argv[3] ?? 20);
const KEY_GAP_MS = 150;
const BUDGET_TRAIL_MS = 5000;
const BUDGET_FREEZE_MS = 100;

const waves = Array.from({ length: WAVES }, (_, at) => ({
  Spawn: Array.from({ length: 6 }, (_, row) => ({ Zombie: 'ZombieNormal', Num: 1 + (at % 3), Line: 1 + (row % 5) })),
  Dynamic: { Point: 100 + at, ZombiePool: Array.from({ length: 12 }, (_, one) => (one % 2 ? 'ZombieCone' : 'ZombieNormal')) },
}));

// The longest time the page's main thread did not come back to a short timer, from now on.
const WATCH_FREEZES = `
  window.__longestFreeze = 0;
  let last = performance.now();
  const next = () => {
    const now = performance.now();
    window.__longestFreeze = Math.max(window.__longestFreeze, now - last - 5);
    last = now;
    setTimeout(next, 5);
  };
  setTimeout(next, 5);`;

const KEPT_LENGTH = `
  const done = arguments[arguments.length - 1];
  window.hostBridge.invoke('bridge|take_recovery_copy').then((kept) => {
    const copy = typeof kept?.copy === 'string' ? kept.copy : '';
    const at = copy.indexOf('"LevelName":"');
    done(at < 0 ? 0 : copy.indexOf('"', at + 13) - at - 13);
  }, () => done(0));`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Types letters at a person's pace for `SECONDS`, calling `meanwhile` while it types; answers their press times. */
async function typeOn(app, meanwhile = async () => sleep(100)) {
  const pressedAt = [];
  let typing = true;
  const typist = (async () => {
    const end = Date.now() + SECONDS * 1000;
    while (Date.now() < end) {
      await pressKeys(app, String.fromCharCode(97 + (pressedAt.length % 26)));
      pressedAt.push(Date.now());
      await sleep(KEY_GAP_MS);
    }
    typing = false;
  })();
  while (typing) await meanwhile(pressedAt);
  await typist;
  return pressedAt;
}

// Reading the host's copy brings megabytes into the page: the freezes are watched while typing
// without it, the trail while typing on with it.
async function longestFreezeWhileTyping(app) {
  await app.session.executeSync(WATCH_FREEZES);
  await typeOn(app);
  return app.session.executeSync('return window.__longestFreeze');
}

async function trailWhileTyping(app, typedBefore) {
  const trails = [];
  let held = typedBefore;
  const pressedAt = await typeOn(app, async (pressed) => {
    const now = (await app.session.executeAsync(KEPT_LENGTH)) - typedBefore;
    for (let letter = held - typedBefore; letter < now; letter++) trails.push(Date.now() - pressed[letter]);
    held = Math.max(held, now + typedBefore);
    await sleep(100);
  });
  // Letters typed since the last copy arrived count from their press until now.
  for (let letter = held - typedBefore; letter < pressedAt.length; letter++) trails.push(Date.now() - pressedAt[letter]);
  return { trails, typed: pressedAt.length };
}

const app = await launchApp();
try {
  await waitForLayout(app);
  const level = { LevelName: '', WaveManager: { FlagWaveInterval: 10, Wave: waves } };
  await openLevel(app, level, { name: 'typing.json' });
  await openPage(app, 'basic');
  await pointerClick(app, '.level-name input');
  const freeze = await longestFreezeWhileTyping(app);
  const typedBefore = await app.session.executeSync("return document.querySelector('.level-name input').value.length");
  const { trails, typed } = await trailWhileTyping(app, typedBefore);

  console.log(`level: ${WAVES} waves, ${(JSON.stringify(level).length / 1e6).toFixed(1)} MB; ${typedBefore} and ${typed} letters in two runs of ${SECONDS} s`);
  console.log(row('longest freeze while typing', freeze, BUDGET_FREEZE_MS));
  console.log(row('recovery copy behind a letter (median)', median(trails), BUDGET_TRAIL_MS));
  console.log(row('recovery copy behind a letter (longest)', Math.max(...trails), BUDGET_TRAIL_MS));
} finally {
  await app.close();
}

// Times the level document's load (parse + load hooks) and save (save hooks + stringify) on a
// large generated level, beside plain JSON.parse / JSON.stringify of the same text.
//   cd frontend && npx vite-node ../bench/document/loadSave.ts [waves]

import { contextManager } from '../../frontend/document/ContextManager';
import { resourceService } from '../../frontend/document/ResourceService';
import { largeLevel } from './largeLevel.mjs';

const WAVES = Number(process.argv[2] ?? 4000);
const ROUNDS = 15;

/** Runs the steps in turn, round after round, so that a busy machine slows all alike. */
async function bestTimes(steps: Record<string, () => unknown>): Promise<Record<string, number>> {
  const best: Record<string, number> = {};
  for (let round = 0; round < ROUNDS; round++) {
    for (const [name, step] of Object.entries(steps)) {
      const start = performance.now();
      await step();
      best[name] = Math.min(best[name] ?? Infinity, performance.now() - start);
    }
  }
  return best;
}

async function main(): Promise<void> {
  resourceService.options = {
    homeWorld: [{ value: 'Egypt' }],
    finishMethod: [{ value: 'Normal' }],
    packetBankMethod: ['Conveyor', 'Rain'],
  };
  resourceService.templates = { order: ['LevelName', 'Zombie', 'Num', 'Line', 'EventName', 'Name', 'Weight'] };
  const print = console.log;
  console.log = () => {};
  // The text of the level as the editor writes it: through the save hooks once.
  await contextManager.mergeData(largeLevel(WAVES), true);
  const text = JSON.stringify(await contextManager.fetchData());

  const parsed = JSON.parse(text);
  const { parse, load, stringify, save, hooks } = await bestTimes({
    parse: () => JSON.parse(text),
    load: () => contextManager.mergeData(JSON.parse(text), true),
    stringify: () => JSON.stringify(parsed),
    save: async () => JSON.stringify(await contextManager.fetchData()),
    hooks: () => contextManager.fetchData(),
  });
  console.log = print;

  const row = (what: string, ms: number, plain: number) =>
    console.log(`${what.padEnd(34)} ${ms.toFixed(1).padStart(8)} ms   plain ${plain.toFixed(1).padStart(7)} ms   ${(ms / plain).toFixed(2)}×`);
  console.log(`level: ${WAVES} waves, ${WAVES * 12} spawns, ${(new TextEncoder().encode(text).length / 1e6).toFixed(1)} MB (best of ${ROUNDS} rounds)`);
  row('load (parse + load hooks)', load, parse);
  row('save (save hooks + stringify)', save, stringify);
  row('load + save', load + save, parse + stringify);
  // Without the stringify that follows, the copy is often collected after the step has ended.
  row('save hooks alone (fetchData)', hooks, stringify);
  console.log('target: within 3× of plain JSON.parse / JSON.stringify');
}

void main();

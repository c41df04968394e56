// Times the scan for numbers a double cannot hold on a large generated level, beside plain
// JSON.parse of the same text: opening a level runs both.
//   cd frontend && npx vite-node ../bench/document/numberScan.ts [waves]

import { findInexactNumbers } from '../../frontend/document/losslessNumbers';
import { largeLevel } from './largeLevel.mjs';

const WAVES = Number(process.argv[2] ?? 50000);
const ROUNDS = 10;

function best(step: () => unknown): number {
  let fastest = Infinity;
  for (let round = 0; round < ROUNDS; round++) {
    const start = performance.now();
    step();
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
}

// As the editor writes a level: compact.
const plain = JSON.stringify(largeLevel(WAVES));
// The same level with one number no double holds, near its end: the scan then also names its path.
const lossy = `${plain.slice(0, plain.lastIndexOf('}'))},"Huge":123456789012345678901234567890}`;
const parse = best(() => JSON.parse(plain));
const row = (what: string, ms: number) =>
  console.log(`${what.padEnd(40)} ${ms.toFixed(1).padStart(8)} ms   ${(ms / parse).toFixed(2)}× JSON.parse`);
console.log(`level: ${WAVES} waves, ${(plain.length / 1e6).toFixed(1)} MB of text (best of ${ROUNDS} rounds)`);
row('JSON.parse', parse);
row('scan, every number exact', best(() => findInexactNumbers(plain)));
row('scan, one number inexact', best(() => findInexactNumbers(lossy)));
console.log('target: well under JSON.parse, so that opening a 40 MB level gains no noticeable time');

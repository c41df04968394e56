// The two ports of a start: WebKitWebDriver's, which the harness gives it, and the program's
// inspector port, which the driver picks itself when it starts the program (WEBKIT_INSPECTOR_SERVER).
// Either is found free, closed again and bound later by the process meant for it, so two starts
// at once could be handed one port, and the second driver would take over the first test's
// program. So ports are chosen one start at a time by every test process of the user (other
// clones included: the lock is one per user, /tmp/vorla-e2e-<uid>), from the choice until the
// process listens; another user's tests hold their own lock, so a port they, or anything else,
// took meanwhile is found out, and the caller starts again on another.
import { spawn } from 'node:child_process';
import { lstatSync, mkdirSync, readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { killOnExit } from './display.mjs';
import { WAIT_LIMIT_MS } from './limits.mjs';

/**
 * The lock file of the user's test processes: in a folder of the user's own under /tmp, whatever
 * TMPDIR or XDG_RUNTIME_DIR say, so that every run of the user shares it, whichever shell started it.
 */
function lockFile() {
  const folder = `/tmp/vorla-e2e-${process.getuid()}`;
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  const found = lstatSync(folder);
  if (!found.isDirectory() || found.uid !== process.getuid() || (found.mode & 0o077) !== 0) {
    throw new Error(`${folder} must be a folder of this user's alone (mode 0700) to hold the lock of the end-to-end tests' port choice`);
  }
  return join(folder, 'port-choice.lock');
}

/**
 * Runs `task` while no other test process of the user chooses a port. The lock is flock(1)'s,
 * held by a child process for as long as its input is open: it is let go also when this process
 * dies.
 */
export async function choosingPorts(task) {
  const waitSeconds = String(WAIT_LIMIT_MS / 1000);
  const lock = lockFile();
  const holder = spawn('flock', ['--wait', waitSeconds, lock, 'sh', '-c', 'echo held && exec cat'], {
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  killOnExit(holder);
  const released = new Promise((resolve) => holder.once('exit', resolve));
  await new Promise((resolve, reject) => {
    holder.stdout.once('data', resolve);
    holder.once('error', reject);
    released.then(() =>
      reject(new Error(`waited ${waitSeconds} s in vain for the lock ${lock}, which another end-to-end test start of this user holds while its WebKitWebDriver and program begin to listen on the ports chosen for them`)),
    );
  });
  try {
    return await task();
  } finally {
    holder.stdin.end();
    await released;
  }
}

/** A port of 127.0.0.1 that is free now; call it while choosing ports. */
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The sockets listening on `port` of 127.0.0.1 or of every address, by inode.
function listenersOn(port) {
  const hexPort = port.toString(16).toUpperCase().padStart(4, '0');
  const addresses = new Set(['0100007F', '00000000', '00000000000000000000000000000000']);
  const inodes = [];
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    for (const line of readFileSync(table, 'utf8').split('\n').slice(1)) {
      const [, local, , state, , , , , , inode] = line.trim().split(/\s+/);
      const [address, localPort] = local?.split(':') ?? [];
      if (localPort === hexPort && state === '0A' && addresses.has(address)) inodes.push(inode);
    }
  }
  return inodes;
}

function socketsOf(pid) {
  try {
    return readdirSync(`/proc/${pid}/fd`).flatMap((fd) => {
      try {
        return [readlinkSync(`/proc/${pid}/fd/${fd}`)];
      } catch {
        return [];
      }
    });
  } catch {
    return [];
  }
}

/** Who listens on `port`: 'none', 'it' (the process `pid`) or 'another'. */
export function listenerOn(port, pid) {
  const inodes = listenersOn(port);
  if (inodes.length === 0) return 'none';
  const sockets = new Set(socketsOf(pid));
  return inodes.some((inode) => sockets.has(`socket:[${inode}]`)) ? 'it' : 'another';
}

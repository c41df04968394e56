// Test helper: a stand-in for the host bridge that answers each command from a table.
import { vi } from 'vitest';

export type CommandAnswer = (args: Record<string, unknown> | undefined) => unknown;

/** A copy through JSON text, as values cross the real bridge. */
function overTheBridge<T>(value: T): T {
  return value === undefined ? value : (JSON.parse(JSON.stringify(value)) as T);
}

/** Installs a bridge answering from `answers`; an unknown command rejects like the host does. */
export function installFakeHost(answers: Record<string, CommandAnswer>) {
  const invoke = vi.fn(async (cmd: string, args?: Record<string, unknown>) => {
    const answer = answers[cmd];
    if (!answer) throw `Command ${cmd} not found`;
    return overTheBridge(await answer(overTheBridge(args)));
  });
  window.hostBridge = { invoke };
  return invoke;
}

/** The argument objects of every call of one command. */
export function callsOf(invoke: ReturnType<typeof installFakeHost>, cmd: string): unknown[] {
  return invoke.mock.calls.filter(([name]) => name === cmd).map(([, args]) => args);
}

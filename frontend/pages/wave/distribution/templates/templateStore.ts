// Reading and writing the template file through the host. A file that could not be read is
// never replaced: until it reads again, writing is refused with the reason it could not be read.
// Reads and writes take their turn in the one order of the file (see templateFileOrder), whatever
// store asks: a read reads what the writes asked for before it wrote.
import { writtenJson } from '../../../../host/invoke';
import { readInTurn, writeInTurn } from './templateFileOrder';
import { LOAD_TEMPLATES, takeTemplatesReadAhead } from './templateReadAhead';
import { listPieces, readText } from './templateTexts';

export type HostCall = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;
/** A host call answering its value as JSON text, in pieces to be read one after the other. */
export type HostTextCall = (cmd: string) => Promise<string[]>;

export interface TemplateStore {
  load(): Promise<unknown>;
  save(templates: readonly object[]): Promise<void>;
}

/** The file's text was read; its value is the list, or null for no file yet. Another value is kept as it is. */
function listOrNothing(value: unknown): unknown {
  if (value === null || Array.isArray(value)) return value;
  throw NOT_A_LIST;
}

export const NOT_A_LIST = '模板文件的内容不是模板列表，为保留其内容，不会保存模板';

export function createTemplateStore(
  call: HostCall,
  callForText: HostTextCall = async (cmd) => [JSON.stringify(await call(cmd)) ?? 'null'],
): TemplateStore {
  // The last read of this store: a write refuses to replace the file when it failed, for the
  // store's list then lacks the file's templates.
  let lastRead: Promise<{ failure?: unknown }> = Promise.resolve({});
  const readFile = () => callForText(LOAD_TEMPLATES);
  return {
    load() {
      // The file comes as text (read ahead when the tool was asked for), read a template at a
      // time: a list of many megabytes read at once would hold up the window.
      const text = takeTemplatesReadAhead() ?? readInTurn(readFile);
      const answer = text.then(readText).then(listOrNothing);
      lastRead = answer.then(
        () => ({}),
        (failure: unknown) => ({ failure: failure ?? '' }),
      );
      return answer;
    },
    save(templates) {
      const readBefore = lastRead;
      return writeInTurn(async () => {
        const read = await readBefore;
        if ('failure' in read) throw read.failure;
        await call('save_zombie_distribution_templates', { templates: writtenJson(await listPieces(templates)) });
      });
    },
  };
}

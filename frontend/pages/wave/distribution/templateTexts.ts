// The template list written as JSON, a slice at a time so that a list of many megabytes never
// holds up the window. Each template's text is kept by the template itself: the list's entries
// are never changed in place (a change makes a new entry), so a text once written stays true
// and a later save writes only the templates made since.

const SLICE_MS = 8;

const texts = new WeakMap<object, string>();

/** Lets the window draw and answer input before the next slice. */
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve));

function textOf(template: object): string {
  let text = texts.get(template);
  if (text === undefined) {
    text = JSON.stringify(template);
    texts.set(template, text);
  }
  return text;
}

/** The list as JSON text, as `JSON.stringify(list)` writes it. */
export async function listText(list: readonly object[]): Promise<string> {
  const written: string[] = [];
  let sliceStart = performance.now();
  for (const template of list) {
    if (performance.now() - sliceStart > SLICE_MS) {
      await nextTask();
      sliceStart = performance.now();
    }
    written.push(textOf(template));
  }
  return `[${written.join(',')}]`;
}

import { contextManager } from '../../document/ContextManager';
import { keyRank, knownKeyRank } from '../../document/documentHooks';
import { documentRevision } from '../../document/documentRevision';
import { followCopiesTakenAhead } from '../../document/keptCopies';
import { resourceService } from '../../document/ResourceService';
import type { LevelFile } from '../../document/types';
import type { Lines } from './lineWindow';
import { previewLines } from './previewLines';
import { walkSettledAhead } from './printedShape';

/** The open document as saving would write it, and the lines the page shows of it. */
export interface FilePreview {
  readonly fileForm: LevelFile;
  readonly lines: Lines;
}

// On a large level a conversion costs more than the rest of a visit: the last one is kept for
// as long as nothing it derives from has changed.
let kept: { inputs: unknown[]; preview: FilePreview } | null = null;

// The parts of a file just opened are walked while the editor is idle, once taken as save copies:
// the first preview then spends its time on what changed since.
followCopiesTakenAhead((copies) => void walkSettledAhead(copies));

/** What the file form derives from: the document, by its revision, and what the save hooks read besides. */
function conversionInputs(): unknown[] {
  return [documentRevision(), knownKeyRank(), resourceService.options, resourceService.templates];
}

function sameInputs(a: unknown[], b: unknown[]): boolean {
  return a.length === b.length && a.every((input, index) => input === b[index]);
}

/** The kept preview, if it is still that of the open document. */
export function keptPreview(): FilePreview | null {
  return kept && sameInputs(kept.inputs, conversionInputs()) ? kept.preview : null;
}

/**
 * The preview of the open document, converted only when something it derives from changed. The
 * inputs are read as the conversion copies the document: a change while the save hooks run
 * leaves the result kept under the older inputs, so that the next call converts again.
 */
export async function filePreview(): Promise<FilePreview> {
  const known = keptPreview();
  if (known) return known;
  // Let the stale one go first: a large level's conversion runs with one file form fewer alive.
  kept = null;
  // The key order is learnt by the first conversion of a run; a copy made before it is known is
  // sorted all over again by the save hooks.
  await keyRank();
  const inputs = conversionInputs();
  const fileForm = await contextManager.fetchData();
  const preview = { fileForm, lines: previewLines(fileForm) };
  kept = { inputs, preview };
  return preview;
}

import { LONG_TEXT_CHARS, shortenLongTexts } from '../../document/longText';
import type { Lines } from './lineWindow';
import { compactPieces } from './compactPieces';
import { indexPretty, prettyLines } from './prettyJson';
import { printedShape } from './printedShape';

/**
 * The lines of the file form indented by two spaces, each long text shortened to its beginning
 * and a note. A replacer function makes JSON.stringify call back for every value, which on a
 * large level costs more than the printing itself: it is given only when the file form holds a
 * long text. Shortening a text leaves it on its one line, so the count holds for either print.
 * The text is printed in pieces as far as lines are asked for: the first screen needs little of it.
 */
export function previewLines(fileForm: object): Lines {
  const { lines, longestText } = printedShape(fileForm);
  const json = indexPretty('', compactPieces(fileForm, longestText > LONG_TEXT_CHARS ? shortenLongTexts : undefined));
  return { count: lines, between: (first, end) => prettyLines(json, first, end) };
}

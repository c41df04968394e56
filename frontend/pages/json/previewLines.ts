import { LONG_TEXT_CHARS, shortenLongTexts } from '../../document/longText';
import type { Lines } from './lineWindow';
import { indexPretty, lineCount, prettyLines } from './prettyJson';

/**
 * The lines of the file form indented by two spaces, each long text shortened to its beginning
 * and a note. A replacer function makes JSON.stringify call back for every value, which on a
 * large level costs more than the printing itself; a long text makes a longer string literal,
 * so only a text holding such a literal is printed again through the replacer.
 */
export function previewLines(fileForm: object): Lines {
  const whole = indexPretty(JSON.stringify(fileForm));
  const json = whole.longestString > LONG_TEXT_CHARS ? indexPretty(JSON.stringify(fileForm, shortenLongTexts)) : whole;
  return { count: lineCount(json), between: (first, end) => prettyLines(json, first, end) };
}

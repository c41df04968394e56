// Whether the numbers of a JSON text survive being read and written again. JSON.parse turns
// every number into a double: 12345678901234567890 comes back as …567000, 1e400 as Infinity
// (written as null) and 0.1000000000000000000001 as 0.1. A file holding such a number must not
// be rewritten, or its values change silently.

const STRINGS = /"(?:[^"\\]|\\.)*"/g;
const NUMBERS = /-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?/g;
const PARTS = /^-?(\d+)(?:\.(\d+))?(?:[eE]([+-]?\d+))?$/;

/** A number text as its significant digits and exponent, so that equal values compare equal ("1.50" and "15e-1"). */
function decimalKey(text: string): string {
  const [, whole = '', fraction = '', exponent = '0'] = PARTS.exec(text) ?? [];
  const digits = (whole + fraction).replace(/^0+/, '');
  if (digits === '') return '0';
  const significant = digits.replace(/0+$/, '');
  const scale = Number(exponent) - fraction.length + (digits.length - significant.length);
  return `${text.startsWith('-') ? '-' : ''}${significant}e${scale}`;
}

/** The first number literal of a valid JSON text whose value a double cannot hold, or null. */
export function lossyNumber(json: string): string | null {
  for (const [literal] of json.replace(STRINGS, '""').matchAll(NUMBERS)) {
    const value = Number(literal);
    if (!Number.isFinite(value) || decimalKey(String(value)) !== decimalKey(literal)) return literal;
  }
  return null;
}

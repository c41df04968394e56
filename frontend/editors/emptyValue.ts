/** None, null or the empty text: what a form shows as "nothing entered". */
export function isEmptyValue(value: unknown): value is undefined | null | '' {
  return value === undefined || value === null || value === '';
}

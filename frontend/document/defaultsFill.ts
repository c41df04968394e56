// Pages fill a section's defaults into the document where a value is absent or null. Showing a
// page must not make the document count as changed, so the change marking ignores every edit
// made while a fill runs.

let fillDepth = 0;

/** Runs `fill` as a defaults fill: what it writes does not mark the document as changed. */
export function fillingDefaults<T>(fill: () => T): T {
  fillDepth++;
  try {
    return fill();
  } finally {
    fillDepth--;
  }
}

export function isFillingDefaults(): boolean {
  return fillDepth > 0;
}

/** Assigns each default, in order, where the record's value is absent or null; "" and 0 stay. */
export function fillAbsent(record: Record<string, unknown>, defaults: Record<string, unknown>): void {
  for (const [key, value] of Object.entries(defaults)) {
    if (record[key] === undefined || record[key] === null) record[key] = value;
  }
}

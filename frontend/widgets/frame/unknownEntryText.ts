/** What a list shows of an entry it cannot edit: that it is kept as the file holds it, and the entry itself. */
export function unknownEntryText(value: unknown): string {
  return `无法编辑的数据，保存时原样保留：${JSON.stringify(value) ?? String(value)}`;
}

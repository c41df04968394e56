/** The file name of a document that has no file yet. */
export const UNTITLED_FILE_NAME = '未命名文件';

/** The text after the last "/" or backslash. */
export function lastPathComponent(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

/**
 * What the save dialog proposes for a document without a file: its name (a daily level's, for
 * example) as a file name in the documents folder; nothing for an untitled document.
 */
export function proposedFileName(fileName: string): string | undefined {
  if (fileName === '' || fileName === UNTITLED_FILE_NAME) return undefined;
  const name = fileName.replace(/[/\\]/g, '_');
  return /\.json$/i.test(name) ? name : `${name}.json`;
}

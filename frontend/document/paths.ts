/** The file name of a document that has no file yet. */
export const UNTITLED_FILE_NAME = '未命名文件';

/** The text after the last "/" or backslash. */
export function lastPathComponent(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

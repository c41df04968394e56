import { invoke } from './invoke';

export interface DirEntry {
  name: string;
  isFile: boolean;
  isDirectory: boolean;
  isSymlink: boolean;
}

export function readTextFile(path: string): Promise<string> {
  return invoke('plugin:fs|read_text_file', { path });
}

/** What the host checks or notes with a write. */
export interface WriteConditions {
  /**
   * The SHA-256 (lowercase hex) of the bytes the caller read from the file: the host writes only
   * while the file still holds them, and otherwise fails with `CHANGED_SINCE_READ`.
   */
  readSha256?: string;
  /**
   * The state of the open document whose text this is: once it is written, the host judges its
   * recovery copy by it (see its RecoveryCopyStore), whether or not the page hears the answer.
   */
  documentRevision?: number;
  documentIdentity?: number;
}

/** The host's refusal of a write whose file changed after the caller read it. */
export const CHANGED_SINCE_READ = '读取后文件已被更改，未写入';

export function writeTextFile(path: string, contents: string, conditions: WriteConditions = {}): Promise<void> {
  return invoke('plugin:fs|write_text_file', { path, contents, ...conditions });
}

/** The SHA-256 of a text's UTF-8 bytes, as `readSha256` names what was read. */
export async function sha256OfText(text: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

export function readDir(path: string): Promise<DirEntry[]> {
  return invoke('plugin:fs|read_dir', { path });
}

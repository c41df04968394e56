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

export function writeTextFile(path: string, contents: string): Promise<void> {
  return invoke('plugin:fs|write_text_file', { path, contents });
}

export function readDir(path: string): Promise<DirEntry[]> {
  return invoke('plugin:fs|read_dir', { path });
}

import { invoke } from './invoke';

export function join(...paths: string[]): Promise<string> {
  return invoke('plugin:path|join', { paths });
}

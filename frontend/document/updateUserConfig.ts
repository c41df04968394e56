import { saveUserConfig, type UserConfig } from './FileManager';
import { isRecord } from './plainData';
import { invoke } from '../host/invoke';

/**
 * Reads the user configuration for a read-modify-write. Unlike the plain reader it fails when
 * the stored configuration cannot be read or is no object, so that a writer never replaces a
 * configuration it could not see (its other keys would be lost). No file yet reads as {}.
 * `answer`: the host's answer, when it was already asked for.
 */
export async function readUserConfigForUpdate(answer: Promise<unknown> = invoke('load_user_config')): Promise<UserConfig> {
  const stored = await answer;
  if (!stored) return {};
  if (!isRecord(stored)) {
    throw new Error('用户配置不是对象，未写入');
  }
  return stored;
}

/** Reads the configuration afresh, lets `change` set its own keys and writes the whole object. */
export async function updateUserConfig(change: (config: UserConfig) => void): Promise<void> {
  const config = await readUserConfigForUpdate();
  change(config);
  await saveUserConfig(config);
}

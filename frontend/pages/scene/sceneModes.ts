import { showError } from '../../common/feedback';
import type { LevelDocument } from '../../document/types';

/** Turns a mode on: the level then ends as that mode says. */
export function setFinishMethod(level: LevelDocument, method: 'IZM' | 'Vase'): void {
  try {
    level.FinishMethod = method;
  } catch (error) {
    showError('更新失败', error);
  }
}

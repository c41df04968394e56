// The tutorial's record: its defaults and the steps that " 添加提示 " makes.
import { isRecord } from '../../document/plainData';
import type { LevelDocument, TutorialStep } from '../../document/types';
import type { EntryListTexts } from '../../editors/entryList/useEntryList';

/** Fills the tutorial's defaults; a present `Tutorial` that is no record (a list) is kept as it is. */
export function fillTutorialDefaults(document: LevelDocument): void {
  const tutorial = document.Tutorial;
  if (tutorial === undefined || tutorial === null || typeof tutorial === 'string') {
    document.Tutorial = { SaveKey: '', Step: [] };
  } else if (isRecord(tutorial) && tutorial.Step === undefined) {
    tutorial.Step = [];
  }
}

/** A step's display time in seconds, when none is given. */
export const DEFAULT_STEP_TIME = 3;

export function newTutorialStep(): TutorialStep {
  return { BroadCast: { Text: '', Time: DEFAULT_STEP_TIME }, Condition: [] };
}

/** Whether a step has conditions, which make its display time void. */
export function hasConditions(step: TutorialStep): boolean {
  return Array.isArray(step.Condition) && step.Condition.length > 0;
}

/** The messages of a step's conditions; removing one or all asks nothing. */
export const CONDITION_TEXTS: Readonly<EntryListTexts> = Object.freeze({
  label: '触发条件',
  added: '触发条件已添加',
  updated: '触发条件已更新',
  removed: '触发条件已删除',
  removedAll: () => '已清空该步骤的所有触发条件',
});

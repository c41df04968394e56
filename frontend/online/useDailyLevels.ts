import { ElMessage } from 'element-plus';
import { computed, ref, type Ref } from 'vue';
import { errorMessage } from '../common/errorMessage';
import { showError } from '../common/feedback';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { warnOfInexactNumbers } from '../document/inexactNumbersNotice';
import type { LevelDocument } from '../document/types';
import { levelDateMapOf, normalizeDailyLevels, type DailyLevelCard } from './dailyLevelCards';
import { fetchDailyLevelDetail, fetchDailyLevels, type DailyLevelDetail } from './dailyLevelsService';
import { levelDateIndex, levelDateText, type LevelDateMap } from './levelDates';

/** The action the save prompt names when an import would replace unsaved changes. */
const IMPORT_ACTION = '导入关卡';
const UNNAMED_LEVEL = '每日挑战';

export type OnImported = (document: LevelDocument, name: string) => unknown;

export interface DailyLevels {
  loading: Ref<boolean>;
  /** The last load's failure; empty when there is none. */
  error: Ref<string>;
  dailyLevelsData: Ref<DailyLevelCard[]>;
  levelDateMapData: Ref<LevelDateMap>;
  loadDailyLevels(force?: boolean): Promise<void>;
  getLevelDate(card: DailyLevelCard): string;
  importChallenge(card: DailyLevelCard, onImported?: OnImported): Promise<boolean>;
}

/** A failure's message, or the failure itself as text when it has none (relay errors are texts). */
function failureText(error: unknown): string {
  return errorMessage(error) || String(error);
}

/**
 * Puts a level into the store as a new, unsaved document named after it: it never takes the
 * place of the file that was open, and unsaved edits are only dropped when the user agrees.
 * Warns of its numbers that the document cannot keep. False when the user cancelled.
 */
async function replaceDocument({ level, inexactNumbers }: DailyLevelDetail, name: string): Promise<boolean> {
  if (!(await fileManager.mayDiscardChanges(IMPORT_ACTION))) return false;
  await fileManager.replaceDocument(level, name, null, { inexactNumbers });
  warnOfInexactNumbers(inexactNumbers);
  return true;
}

/** The daily levels of one dialog: its list, its load state and the import of one card. */
export function useDailyLevels(): DailyLevels {
  const loading = ref(false);
  const error = ref('');
  const dailyLevelsData = ref<DailyLevelCard[]>([]);
  const levelDateMapData = ref<LevelDateMap>({});

  async function loadDailyLevels(force = false): Promise<void> {
    loading.value = true;
    error.value = '';
    try {
      const answer = await fetchDailyLevels(force);
      dailyLevelsData.value = normalizeDailyLevels(answer);
      levelDateMapData.value = levelDateMapOf(answer);
    } catch (failure) {
      console.error('加载每日挑战失败:', failure);
      error.value = `加载每日挑战数据失败: ${failureText(failure)}`;
    } finally {
      loading.value = false;
    }
  }

  const dateIndex = computed(() => levelDateIndex(levelDateMapData.value));

  function getLevelDate(card: DailyLevelCard): string {
    return levelDateText(card, dateIndex.value);
  }

  async function importChallenge(card: DailyLevelCard, onImported?: OnImported): Promise<boolean> {
    card.importing = true;
    try {
      if (!card.api) {
        ElMessage.warning('挑战数据不完整，无法导入');
        return false;
      }
      const name = card.name || UNNAMED_LEVEL;
      if (!(await replaceDocument(await fetchDailyLevelDetail(card.api), name))) return false;
      ElMessage.success(`挑战 "${card.name}" 导入成功`);
      await onImported?.(contextManager.context.data, name);
      return true;
    } catch (failure) {
      showError('导入挑战失败', failure);
      return false;
    } finally {
      card.importing = false;
    }
  }

  return { loading, error, dailyLevelsData, levelDateMapData, loadDailyLevels, getLevelDate, importChallenge };
}

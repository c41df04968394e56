import { computed } from 'vue';
import { plainOf } from '../../../document/observedData';
import { isRecord, type PlainObject } from '../../../document/plainData';
import { usePacketBank } from '../usePacketBank';

/**
 * The random card pool of the page state: the list or [], each new list stored into the seed bank.
 * It is read as plain data: a pool may hold thousands of cards, and a reactive proxy for each one
 * that a whole-list read touches costs far more than the read. Every change stores a new list,
 * which is what the views follow.
 */
export function usePresetPool() {
  const { level, bank } = usePacketBank();
  const pool = computed<PlainObject[]>({
    get: () => {
      const list = bank.value?.$PresetPacket;
      return Array.isArray(list) ? (plainOf(list) as PlainObject[]) : [];
    },
    set: (list) => {
      if (bank.value) bank.value.$PresetPacket = list;
    },
  });
  // What the views read: an entry that is no record reads as an empty one and stays as it is.
  const entries = computed(() => pool.value.map((entry: unknown) => (isRecord(entry) ? entry : {})));
  const isRain = computed(() => bank.value?.Method === 'Rain');
  const addLabel = computed(() => (isRain.value ? '添加种子雨随机卡牌' : '添加传送带随机卡牌'));
  const emptyLabel = computed(() => (isRain.value ? '暂无种子雨随机卡牌配置' : '暂无传送带随机卡牌配置'));
  return { level, bank, pool, entries, addLabel, emptyLabel };
}

import { ElMessage } from 'element-plus';
import { ref, watch } from 'vue';
import { confirmWarning } from '../../../common/confirm';
import { contextManager } from '../../../document/ContextManager';
import { onDataLoaded } from '../../../widgets/lifecycle/onDataLoaded';
import { convertProbabilityToWeight } from '../../../document/probabilityToWeight';
import { fillListDefault } from '../packetDefaults';
import { poolModeOf, switchPoolMode, type PoolMode } from './poolMode';
import { usePresetPool } from './usePresetPool';

const ports = {
  ask: (text: string, title: string, confirm: string) => confirmWarning(text, title, { confirm }),
  convert: (pool: unknown[]) => convertProbabilityToWeight(pool),
};

/**
 * The pool's committed mode and the mode its radio group shows. Both are taken from the pool
 * when the section is shown, after every load, and whenever the store's document is replaced
 * (a snapshot, an import, a reset), so the mode always matches the pool it describes.
 */
export function usePoolMode() {
  const { level, bank, pool } = usePresetPool();
  const committed = ref<PoolMode>(poolModeOf(pool.value));
  const shown = ref<PoolMode>(committed.value);
  const switching = ref(false);

  function derive(): void {
    committed.value = shown.value = poolModeOf(bank.value?.$PresetPacket);
  }

  onDataLoaded(() => {
    fillListDefault(level, '$PresetPacket');
    derive();
  });
  watch(() => contextManager.context.data, derive);

  async function choose(wanted: PoolMode): Promise<void> {
    fillListDefault(level, '$PresetPacket');
    if (switching.value || !bank.value) return;
    switching.value = true;
    try {
      const result = await switchPoolMode(committed.value, wanted, pool.value, ports);
      if (result.kind === 'failed') {
        console.error('概率配置转换为权重配置失败:', result.error);
        ElMessage.error('概率配置转换为权重配置失败');
      } else if (result.kind === 'switched') {
        pool.value = result.pool as typeof pool.value;
        committed.value = shown.value = result.mode;
      }
    } finally {
      switching.value = false;
    }
  }

  return { committed, shown, choose };
}

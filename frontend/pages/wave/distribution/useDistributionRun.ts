// The operations of the distribution tool: the round, the random switch, emptying the round and
// distributing the pool into it. Both hand the changed wave list to `emitWaves`.
import { ElMessage } from 'element-plus';
import { computed, type Ref } from 'vue';
import { confirmWarning } from '../../../common/confirm';
import { showSuccessLines } from '../../../common/feedback';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { showingRef } from '../../../widgets/lifecycle/showingState';
import type { WaveEntry } from '../../../document/types';
import { objectOverrideMerge } from '../../../editors/overrideMerge';
import { roundCount } from '../rounds';
import { roundWaveRange } from '../roundWaves';
import { clearRoundSpawns } from './clearRound';
import type { DistributionPool } from './useDistributionPool';
import { DistributionError, EMPTY_POOL, EMPTY_ROUND, executeZombieDistribution, INVALID_ROUND } from './zombieDistribution';

export interface DistributionTarget {
  waves: () => WaveEntry[];
  interval: () => unknown;
  zombieOptions: Readonly<Ref<CardOptionGroup[]>>;
  emitWaves: (waves: WaveEntry[]) => void;
}

export function useDistributionRun(state: DistributionPool, target: DistributionTarget) {
  // Each showing of the wave page begins without random, on round 1.
  const random = showingRef(() => false);
  const targetFlag = showingRef<number | undefined>(() => 1);
  const rounds = computed(() => roundCount(target.waves().length, target.interval()));

  /** The chosen round's waves, or the error text of a round that cannot be used. */
  function chosenRound(): [number, number] | string {
    const round = targetFlag.value;
    if (round === undefined || !(round >= 1 && round <= rounds.value)) return INVALID_ROUND;
    const range = roundWaveRange(round, target.waves().length, target.interval());
    return range[1] > range[0] ? range : EMPTY_ROUND;
  }

  async function clearRound(): Promise<void> {
    const range = chosenRound();
    if (typeof range === 'string') {
      ElMessage.error(INVALID_ROUND);
      return;
    }
    const round = targetFlag.value;
    const question = `确定要清空第${round}轮的所有波次僵尸吗？\n\n注意：这将清空该轮所有波次的固定出怪和随机出怪配置，但不会影响动态出怪配置。`;
    if (!(await confirmWarning(question, '确认清空'))) return;
    const waves = target.waves();
    const removed = clearRoundSpawns(waves, range);
    target.emitWaves([...waves]);
    ElMessage.success(`已清空第${round}轮的所有波次僵尸配置，共清空${removed}个僵尸配置`);
  }

  function distribute(): void {
    const range = state.pool.value.length === 0 ? EMPTY_POOL : chosenRound();
    if (typeof range === 'string') {
      ElMessage.error(range);
      return;
    }
    const round = targetFlag.value as number;
    try {
      const result = executeZombieDistribution({
        zombiePool: state.pool.value,
        waveData: target.waves(),
        targetFlag: round,
        flagWaveInterval: target.interval(),
        zombieOptions: target.zombieOptions.value,
        intensityCurve: state.curve.value,
        objectOverrideMerge,
        random: random.value,
      });
      if (!result.success) {
        ElMessage.error(result.error);
        return;
      }
      target.emitWaves(result.updatedWaves);
      showSuccessLines(`成功散布了 ${result.totalDistributed} 个僵尸到第 ${round} 轮中\n\n${result.resultMessage}`);
    } catch (error) {
      // Only the algorithm's own refusals are worded for the user; anything else is logged.
      if (!(error instanceof DistributionError)) console.error('散布失败:', error);
      ElMessage.error(`散布失败: ${error instanceof DistributionError ? error.message : '未知错误'}`);
    }
  }

  return { random, targetFlag, rounds, clearRound, distribute };
}

import { enableAutoUnmount } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { reactive } from 'vue';
import { confirmWarning } from '../../common/confirm';
import type { PlainObject } from '../../document/plainData';
import { silenceMessages, succeeded } from '../../testing/interactions';
import { withSetup } from '../../testing/withSetup';
import { useCardList } from './useCardList';

vi.mock('../../common/confirm', () => ({ confirmWarning: vi.fn() }));

enableAutoUnmount(afterEach);
beforeEach(() => silenceMessages('success', 'error'));
afterEach(() => {
  vi.restoreAllMocks();
  vi.mocked(confirmWarning).mockReset();
});

const TEXTS = { copied: '已复制', copyFailedLog: '复制卡片失败', removeAllQuestion: { text: '都删？', title: '确认' }, removedAll: '都删了' };

function cardsIn(stored: unknown) {
  const holder = reactive<PlainObject>({ Cards: stored });
  const [list] = withSetup(() => useCardList({ holder: () => holder, key: 'Cards', newCard: () => ({ n: 0 }), texts: TEXTS }));
  return { holder, list };
}

describe('useCardList', () => {
  it('adds, copies right after and removes cards in place', () => {
    const { holder, list } = cardsIn([{ n: 1 }, { n: 2 }]);
    list.add();
    list.copy(0);
    list.remove(2);
    expect(holder.Cards).toEqual([{ n: 1 }, { n: 1 }, { n: 0 }]);
    expect(succeeded('已复制')).toBe(true);
  });

  it('reports a card that cannot be copied and leaves the list', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const looped: PlainObject = {};
    looped.self = looped;
    const { holder, list } = cardsIn([looped]);
    list.copy(0);
    expect(holder.Cards).toHaveLength(1);
    expect(console.error).toHaveBeenCalledWith('复制卡片失败:', expect.anything());
    expect(vi.mocked(ElMessage.error).mock.calls[0][0]).toMatch(/^复制失败: /);
  });

  it.each([
    [true, []],
    [false, [{ n: 1 }]],
  ])('removes all only when confirmed (%s)', async (answer, left) => {
    vi.mocked(confirmWarning).mockResolvedValue(answer);
    const { holder, list } = cardsIn([{ n: 1 }]);
    await list.removeAll();
    expect(confirmWarning).toHaveBeenCalledWith('都删？', '确认', undefined);
    expect(holder.Cards).toEqual(left);
    expect(succeeded('都删了')).toBe(answer);
  });

  it('keeps a stored value that is not a list, changing nothing', () => {
    const { holder, list } = cardsIn('oops');
    list.add();
    list.copy(0);
    list.remove(0);
    expect(list.cards.value).toBeNull();
    expect(holder.Cards).toBe('oops');
  });
});

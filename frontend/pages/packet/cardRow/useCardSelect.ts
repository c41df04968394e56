import { ElMessage } from 'element-plus';
import { computed } from 'vue';
import { showingRef } from '../../../widgets/lifecycle/showingState';
import type { PlainObject } from '../../../document/plainData';
import type { CardRef } from '../../../document/types';
import { objectOverrideMerge } from '../../../editors/overrideMerge';
import { useOverrideEditor } from '../../../editors/useOverrideEditor';
import { usePagedList } from '../../../widgets/lists/usePagedList';
import { canAddCard, shownCards, sideAt, withCardAdded, withCardMoved, withCardRemoved, withCardReplaced, type CardSide } from './cardRow';
import { cardClassOf } from '../cardClass';

export interface CardSelectProps {
  modelValue: CardRef[];
  unique: boolean;
}

/**
 * The card row's state: the chosen card, the hover marker, the override editor of one card and
 * the page of cards on screen (a deck may hold thousands). Positions count over all shown cards.
 */
export function useCardSelect(props: CardSelectProps, update: (list: CardRef[]) => void) {
  const chosen = showingRef(() => '');
  const hover = showingRef<{ position: number; side: CardSide } | null>(() => null);
  const shown = computed(() => shownCards(props.modelValue, props.unique));
  const pages = usePagedList(() => shown.value);
  let editedIndex = -1;
  const overrideEditor = useOverrideEditor(saveOverride);

  function add(): void {
    if (!canAddCard(props.modelValue, chosen.value, props.unique)) {
      ElMessage.warning('当前模式下不能添加重复的卡牌');
      return;
    }
    update(withCardAdded(props.modelValue, chosen.value));
    chosen.value = '';
    pages.showLast();
  }

  function remove(index: number): void {
    update(withCardRemoved(props.modelValue, index));
    hover.value = null;
  }

  function sideOf(position: number, event: MouseEvent): CardSide | null {
    const box = (event.currentTarget as HTMLElement).getBoundingClientRect();
    return sideAt(event.clientX - box.left, box.width, position, shown.value.length);
  }

  function track(position: number, event: MouseEvent): void {
    const side = sideOf(position, event);
    hover.value = side ? { position, side } : null;
  }

  function click(position: number, event: MouseEvent): void {
    const side = sideOf(position, event);
    if (side) {
      update(withCardMoved(props.modelValue, position, side, props.unique));
      return;
    }
    const { card, index } = shown.value[position];
    editedIndex = index;
    void openOverride(String(card.PacketName ?? ''), card.Override);
  }

  async function openOverride(name: string, override: unknown): Promise<void> {
    const classType = await cardClassOf(name);
    overrideEditor.open({ initialData: override, classType, characterType: name, title: '编辑卡牌覆盖属性' });
  }

  function saveOverride(result: PlainObject): void {
    const card: CardRef = { PacketName: props.modelValue[editedIndex]?.PacketName };
    objectOverrideMerge(card, result);
    update(withCardReplaced(props.modelValue, editedIndex, card));
    ElMessage.success('卡牌覆盖属性已保存');
  }

  return { chosen, hover, shown, pages, add, remove, track, click, overrideEditor };
}

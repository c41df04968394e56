import { computed, type ComputedRef } from 'vue';
import { confirmWarning } from '../../common/confirm';
import { notifySuccess, showError } from '../../common/feedback';
import { insertCopyAfter } from '../../document/listCopies';
import type { PlainObject } from '../../document/plainData';
import type { Question } from './useEntryList';

export interface CardListTexts {
  /** Shown after a card was copied. */
  copied: string;
  /** The console's prefix of a failed copy, when it differs from the shown "复制失败". */
  copyFailedLog?: string;
  removeAllQuestion: Question;
  removedAll: string;
}

export interface CardListOptions {
  /** The record that holds the list. */
  holder: () => PlainObject | null;
  key: string;
  newCard: () => unknown;
  texts: CardListTexts;
}

export interface CardList {
  /** The cards; null when the stored value is not a list (then shown read-only). */
  cards: ComputedRef<unknown[] | null>;
  add: () => void;
  copy: (index: number) => void;
  remove: (index: number) => void;
  removeAll: () => Promise<void>;
}

/**
 * A list of records edited in place, each on a card of its own (dialogue lines, tutorial steps):
 * add, copy right after, remove at once, and remove all behind a question.
 */
export function useCardList({ holder, key, newCard, texts }: CardListOptions): CardList {
  const cards = computed(() => {
    const list = holder()?.[key];
    return Array.isArray(list) ? list : null;
  });

  function copy(index: number): void {
    if (!cards.value) return;
    try {
      insertCopyAfter(cards.value, index);
      notifySuccess(texts.copied);
    } catch (error) {
      showError('复制失败', error, { log: texts.copyFailedLog });
    }
  }

  async function removeAll(): Promise<void> {
    const { text, title, buttons } = texts.removeAllQuestion;
    if (!(await confirmWarning(text, title, buttons))) return;
    const target = holder();
    if (target) target[key] = [];
    notifySuccess(texts.removedAll);
  }

  return {
    cards,
    add: () => cards.value?.push(newCard()),
    copy,
    remove: (index) => cards.value?.splice(index, 1),
    removeAll,
  };
}

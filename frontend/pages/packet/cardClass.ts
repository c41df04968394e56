import { resolveCharacterClass } from '../../editors/classResolution';

/** The override editor's class for a card: its class of the "card" table, or the empty text. */
export async function cardClassOf(name: unknown): Promise<string> {
  if (typeof name !== 'string' || name === '') return '';
  try {
    return (await resolveCharacterClass(name, 'card')) ?? '';
  } catch (error) {
    console.error('获取卡牌类型失败:', error);
    return '';
  }
}

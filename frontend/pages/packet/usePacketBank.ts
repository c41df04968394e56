import { computed } from 'vue';
import { isPlainObject, type PlainObject } from '../../document/plainData';
import { useConfigState } from '../../document/useConfigPage';
import { methodView } from './basicSettings';

/** The seed bank of the page state (null while it is no record), its method and what the method shows. */
export function usePacketBank() {
  const level = useConfigState();
  const bank = computed<PlainObject | null>(() => (isPlainObject(level.PacketBank) ? level.PacketBank : null));
  const view = computed(() => methodView(bank.value?.Method));
  const recordAt = (key: string) => computed<PlainObject | null>(() => (isPlainObject(bank.value?.[key]) ? bank.value[key] : null));
  return { level, bank, view, recordAt };
}

import { computed } from 'vue';
import { useConfigState } from '../../document/useConfigPage';
import { useRecordAt } from '../../document/useRecordAt';
import { methodView } from './basicSettings';

/** The seed bank of the page state (null while it is no record), its method and what the method shows. */
export function usePacketBank() {
  const level = useConfigState();
  const bank = useRecordAt(level, 'PacketBank');
  const view = computed(() => methodView(bank.value?.Method));
  const recordAt = (key: string) => useRecordAt(bank, key);
  return { level, bank, view, recordAt };
}

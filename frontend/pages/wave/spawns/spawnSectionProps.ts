// The properties both spawn sections of a wave take from the list section.
import type { CardOptionGroup } from '../../../document/resourceTypes';
import type { WaveEntry } from '../../../document/types';
import type { ClipboardState } from '../../../editors/Clipboard';

export interface SpawnSectionProps {
  wave?: WaveEntry | null;
  zombieOptions?: CardOptionGroup[];
  getZombieLabel: (value: unknown) => string;
}

export type SectionClipboardState = Partial<ClipboardState>;

export const SPAWN_SECTION_DEFAULTS = { wave: null, zombieOptions: () => [] };

export const emptyClipboardState = (): SectionClipboardState => ({ isEmpty: true });

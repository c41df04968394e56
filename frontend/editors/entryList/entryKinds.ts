// The two kinds of entry the template object editor makes: events {EventName, Value} and the
// tutorial's trigger conditions {Name, Data}. Each has its own clipboard and editor texts.
import { EVENT_MAPPING, TRIGGER_MAPPING, type EntryMapping } from '../../document/resourceModel/eventTemplate';
import type { ClipboardKind } from '../Clipboard';
import { EVENT_EDITOR_TEXTS, TRIGGER_EDITOR_TEXTS, type TemplateEditorTexts } from '../templateEditorTexts';

export interface EntryKind {
  clipboard: ClipboardKind;
  mapping: EntryMapping;
  /** The word of the paste preview: "即将粘贴以下 <n> 个<itemLabel>：". */
  itemLabel: string;
  /** Shown after an entry view copied its entry. */
  copySuccessText: string;
  editorTexts: TemplateEditorTexts;
}

export const EVENT_ENTRY: Readonly<EntryKind> = Object.freeze({
  clipboard: 'event',
  mapping: EVENT_MAPPING,
  itemLabel: '事件',
  copySuccessText: '复制成功',
  editorTexts: EVENT_EDITOR_TEXTS,
});

export const TRIGGER_ENTRY: Readonly<EntryKind> = Object.freeze({
  clipboard: 'trigger',
  mapping: TRIGGER_MAPPING,
  itemLabel: '触发条件',
  copySuccessText: '触发条件已复制',
  editorTexts: TRIGGER_EDITOR_TEXTS,
});

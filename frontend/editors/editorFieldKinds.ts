// The field kinds of the editors: the widgets' table and the event list, which opens the
// template object editor and so belongs to the editors.
import { FIELD_KINDS, widget, type FieldKind } from '../widgets/fields/fieldKinds';
import EventField from './entryList/EventField.vue';

export const EDITOR_FIELD_KINDS: Readonly<Record<string, FieldKind>> = {
  ...FIELD_KINDS,
  'event-table': (field) =>
    widget(EventField, {
      modelValue: field.value,
      label: field.label,
      eventType: field.spec.eventType ?? field.key,
      addTooltip: field.spec.addTooltip,
      placeholder: field.spec.placeholder,
      disabled: field.disabled,
      'onUpdate:modelValue': field.set,
    }),
};

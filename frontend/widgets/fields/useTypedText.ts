// A native text field reporting what is typed as Element Plus's input does: once for each change
// of its text, and not while an input method composes (a Chinese word is reported once chosen;
// Hangul, which composes letter by letter, as it goes). The field's text is set from the value it
// shows, never bound: a render in the middle of a composition would end it.
import { nextTick, ref, watch, type Ref } from 'vue';

type TextElement = HTMLInputElement | HTMLTextAreaElement;

const HANGUL = /[\uAC00-\uD7AF\u3130-\u318F]/;

export function useTypedText(field: Ref<TextElement | undefined>, shown: () => string, report: (text: string) => void) {
  /** The text in the field as it stands, composition included. */
  const text = ref(shown());
  let composing = false;

  function show(): void {
    text.value = shown();
    if (field.value && field.value.value !== text.value) field.value.value = text.value;
  }
  watch([field, shown], show, { flush: 'post' });

  function onInput(event: Event): void {
    const typed = (event.target as TextElement).value;
    text.value = typed;
    if (composing || typed === shown()) return;
    report(typed);
    // An owner that kept its value gets it shown again.
    void nextTick(show);
  }

  return {
    text,
    handlers: {
      onCompositionstart: () => (composing = true),
      onCompositionupdate: (event: CompositionEvent) => {
        composing = !HANGUL.test((event.target as TextElement).value.at(-1) ?? '');
      },
      onCompositionend: (event: CompositionEvent) => {
        if (!composing) return;
        composing = false;
        void nextTick(() => onInput(event));
      },
      onInput,
    },
  };
}

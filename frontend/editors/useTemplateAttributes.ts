import { deepToRaw } from '../document/deepToRaw';
import { setOwn } from '../document/plainData';
import { resolveCharacterClass } from './classResolution';
import { ownValue } from './ownValue';
import type { FormField, TemplateForm } from './templateTypes';
import { useOverrideEditor } from './useOverrideEditor';

/** The character an attribute field's override applies to: the value of the field it names. */
function characterOf(field: FormField, form: TemplateForm): string {
  const source = field.property.characterRequires;
  if (!source) return '';
  const value = ownValue(form.values, source);
  const first = Array.isArray(value) ? value[0] : value;
  return typeof first === 'string' ? first : '';
}

/** The class of an attribute field's override; a "zombie-attributes" field edits zombies. */
async function classOf(field: FormField, character: string): Promise<string> {
  const spec = field.property;
  const fallback = spec.type === 'zombie-attributes' ? 'zombie' : '';
  if (spec.classType) return spec.classType;
  if (!spec.classTypeComputed || !spec.characterRequires || !character) return fallback;
  try {
    return (await resolveCharacterClass(character, spec.classTypeComputed)) ?? fallback;
  } catch (error) {
    console.error('Failed to resolve class type:', error);
    return fallback;
  }
}

/** The override editor opened from an attribute field of a template's form. */
export function useTemplateAttributes(form: TemplateForm, title: () => string) {
  let key = '';
  // Stores a copy of the edited override.
  const editor = useOverrideEditor((override) => setOwn(form.values, key, deepToRaw(override)));

  async function edit(field: FormField): Promise<void> {
    const fieldKey = field.value ?? '';
    const characterType = characterOf(field, form);
    const classType = await classOf(field, characterType);
    key = fieldKey;
    editor.open({ initialData: ownValue(form.values, fieldKey), classType, characterType, title: title() });
  }

  return { editor, edit, close: editor.close };
}

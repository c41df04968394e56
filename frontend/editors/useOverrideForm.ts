import { reactive, ref, shallowRef } from 'vue';
import { errorMessage } from '../common/errorMessage';
import { deepToRaw } from '../document/deepToRaw';
import { isRecord, setOwn, type PlainObject } from '../document/plainData';
import type { OptionEntry } from '../document/resourceTypes';
import { characterNames } from '../document/resourceModel/characterRestriction';
import { loadArmorOptions, loadAttributeFields } from './attributeFields';
import type { AttributeField } from './attributeTypes';
import { convertDollarProperties } from './dollarProperties';
import { createLoadSequence } from './loadSequence';
import { buildOverrideForm, collectOverride } from './overrideForm';

/** The override as the editor edits it: a JSON copy with its properties as "$" keys. */
function editorFormOf(initialData: unknown): PlainObject {
  const copy: unknown = JSON.parse(JSON.stringify(isRecord(initialData) ? initialData : {}));
  convertDollarProperties(copy, true);
  return copy as PlainObject;
}

/** Replaces the keys of a reactive object; keys such as "__proto__" land as own data. */
function replaceContent(target: PlainObject, source: PlainObject): void {
  for (const key of Object.keys(target)) delete target[key];
  for (const key of Object.keys(source)) setOwn(target, key, source[key]);
}

/**
 * The working state of one override editor: the field list of its class, the form and the
 * activations. Each opening rebuilds everything; a slower, earlier opening never overwrites a
 * newer one. When the field list cannot be built the editor holds the error and cannot save,
 * so that a record's override is never wiped by a failed load.
 */
export function useOverrideForm() {
  const fields = shallowRef<AttributeField[]>([]);
  const formData = reactive<PlainObject>({});
  const activations = reactive<Record<string, boolean>>({});
  const armorOptions = shallowRef<OptionEntry[]>([]);
  const loading = ref(false);
  const loadError = ref('');
  const sequence = createLoadSequence();

  function reset(): void {
    fields.value = [];
    replaceContent(formData, {});
    replaceContent(activations, {});
    loadError.value = '';
  }

  async function open(initialData: unknown, classType: string, characterType: unknown): Promise<void> {
    const isCurrent = sequence.start();
    reset();
    loading.value = true;
    const override = editorFormOf(initialData);
    const firstCharacter = characterNames(characterType)[0] ?? '';
    try {
      const [loadedFields, armor] = await Promise.all([loadAttributeFields(classType, firstCharacter), loadArmorOptions()]);
      if (!isCurrent()) return;
      const form = buildOverrideForm(loadedFields, override);
      fields.value = loadedFields;
      armorOptions.value = armor;
      replaceContent(formData, form.formData);
      replaceContent(activations, form.activations);
    } catch (error) {
      if (!isCurrent()) return;
      console.error('Failed to load attribute templates:', error);
      loadError.value = `属性模板加载失败，无法编辑属性覆盖: ${errorMessage(error)}`;
    } finally {
      if (isCurrent()) loading.value = false;
    }
  }

  /** The override in stored form: the active fields, properties folded into `PropertyChange`. */
  function collect(): PlainObject {
    const override = collectOverride(fields.value, deepToRaw(formData), deepToRaw(activations));
    convertDollarProperties(override, false);
    return override;
  }

  return { fields, formData, activations, armorOptions, loading, loadError, open, collect };
}

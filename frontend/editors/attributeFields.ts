import { resourceService } from '../document/ResourceService';
import { isRecord } from '../document/plainData';
import type { OptionEntry, TemplatesData } from '../document/resourceTypes';
import type { AttributeField, AttributeTemplate } from './attributeTypes';
import { groupOfClassIn } from './classResolution';
import { propertyFieldsFor } from './propertyAdapter';

/** Field types in the order the override editor shows them; unlisted types come last. */
const TYPE_ORDER = [
  'armor-check-select',
  'number',
  'range-number',
  'text',
  'select',
  'check-select',
  'attributes',
  'constant',
  'switch',
  'boolean',
  'property-table',
  'event-table',
];

function typeRank(field: AttributeField): number {
  if (!isRecord(field.property)) throw new TypeError(`attribute "${field.value}" has no property object`);
  const rank = TYPE_ORDER.indexOf(String(field.property.type));
  return rank < 0 ? TYPE_ORDER.length : rank;
}

/** Sorts by type, then by label; the sort is stable, so unlisted types keep their order. */
function sortAttributeFields(fields: AttributeField[]): AttributeField[] {
  const ranked = fields.map((field) => ({ field, rank: typeRank(field) }));
  ranked.sort((a, b) => {
    if (a.rank !== b.rank) return a.rank - b.rank;
    if (a.rank === TYPE_ORDER.length) return 0;
    return (a.field.label ?? '').localeCompare(b.field.label ?? '');
  });
  return ranked.map(({ field }) => field);
}

function appliesTo(entry: unknown, classType: string): entry is AttributeTemplate {
  return isRecord(entry) && Array.isArray(entry.class) && entry.class.includes(classType);
}

/** The sorted fields of a class; throws when an offered entry cannot be sorted. */
export function attributeFieldsIn(
  templates: TemplatesData | null,
  classType: string,
  characterName: string,
): AttributeField[] {
  const attributes = templates?.attribute;
  if (!Array.isArray(attributes)) return [];
  const fields: AttributeField[] = attributes.filter((entry) => appliesTo(entry, classType));
  if (groupOfClassIn(templates, classType) === 'character' && Array.isArray(templates?.property) && characterName) {
    fields.push(...propertyFieldsFor(templates.property, characterName));
  }
  return sortAttributeFields(fields);
}

/**
 * The field list of the override editor. It fails when the templates cannot be read or an
 * entry is malformed, so that the editor can refuse to save instead of wiping an override.
 */
export async function loadAttributeFields(classType: string, characterName: string): Promise<AttributeField[]> {
  return attributeFieldsIn(await resourceService.getTemplates(), classType, characterName);
}

/** The field list of a class; [] when it cannot be built (the failure is logged). */
export async function attributeFieldsFor(classType: string, characterName: string): Promise<AttributeField[]> {
  try {
    return await loadAttributeFields(classType, characterName);
  } catch (error) {
    console.error('Failed to load attribute templates:', error);
    return [];
  }
}

/** The options resource's `armor` list; [] when it has none or cannot be read. */
export async function loadArmorOptions(): Promise<OptionEntry[]> {
  try {
    const armor = (await resourceService.getOptions())?.armor;
    return Array.isArray(armor) ? (armor as OptionEntry[]) : [];
  } catch (error) {
    console.error('加载装备选项失败:', error);
    return [];
  }
}

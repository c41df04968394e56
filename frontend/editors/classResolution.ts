import { resourceService } from '../document/ResourceService';
import { hasOwn, isRecord } from '../document/plainData';
import type { TemplatesData } from '../document/resourceTypes';

function computedGroups(templates: TemplatesData | null): Record<string, unknown> | null {
  const computed = templates?.classTypeComputed;
  return isRecord(computed) ? computed : null;
}

function locatedHolds(located: unknown[], name: string): boolean {
  return located.some((entry) =>
    typeof entry === 'string'
      ? entry === name
      : isRecord(entry) && (entry.value === name || entry.name === name || entry.id === name),
  );
}

/** The class of the first rule of `group` whose `located` list holds the name; null otherwise. */
export function classOfNameIn(templates: TemplatesData | null, name: unknown, group: string): string | null {
  const first = Array.isArray(name) ? name[0] : name;
  if (typeof first !== 'string') return null;
  const groups = computedGroups(templates);
  // The group name comes from a template file: only the map's own keys count.
  const rules = groups && hasOwn(groups, group) ? groups[group] : null;
  if (!Array.isArray(rules)) return null;
  for (const rule of rules) {
    if (!isRecord(rule) || typeof rule.class !== 'string' || !Array.isArray(rule.located)) continue;
    if (locatedHolds(rule.located, first)) return rule.class;
  }
  return null;
}

/** The first group of `classTypeComputed` (in key order) that has a rule for the class. */
export function groupOfClassIn(templates: TemplatesData | null, className: string): string | null {
  const groups = computedGroups(templates);
  if (!groups) return null;
  for (const key of Object.keys(groups)) {
    const rules = groups[key];
    if (Array.isArray(rules) && rules.some((rule) => isRecord(rule) && rule.class === className)) return key;
  }
  return null;
}

export async function resolveCharacterClass(name: unknown, group: string): Promise<string | null> {
  return classOfNameIn(await resourceService.getTemplates(), name, group);
}

export async function classGroupOf(className: string): Promise<string | null> {
  return groupOfClassIn(await resourceService.getTemplates(), className);
}

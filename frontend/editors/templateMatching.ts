import { isRecord } from '../document/plainData';
import { matchesPrimaryConstant, type EventTemplate } from '../document/resourceModel/eventTemplate';
import { fieldsOf } from './templateTypes';

/** The first entry of that name that fits the object: with fields only for objects with parameters. */
export function matchTemplateForObject(settings: {
  templatesArray: unknown[];
  nameValue: unknown;
  dataObject: unknown;
  hasDataField: boolean;
}): EventTemplate | undefined {
  const { templatesArray, nameValue, dataObject, hasDataField } = settings;
  return templatesArray.find((entry): entry is EventTemplate => {
    if (!isRecord(entry) || entry.value !== nameValue) return false;
    const template = entry as EventTemplate;
    if (fieldsOf(template).length === 0) return !hasDataField;
    return hasDataField && matchesPrimaryConstant(template, dataObject);
  });
}

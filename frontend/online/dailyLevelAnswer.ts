// What the service answers for one daily level: only a level is imported. The service says
// "not found" in many ways (an empty answer, an HTML page, an object with an error text), and
// each must end in a message, never in a document replaced by the answer.
import { isRecord, type PlainObject } from '../document/plainData';
import { isLevelDocument } from '../pages/json/isLevelDocument';

export const EMPTY_ANSWER = '未找到关卡: 服务的回答为空';
export const NOT_JSON_ANSWER = '未找到关卡: 服务的回答不是JSON';
export const NOT_A_LEVEL = '服务的回答不是关卡';

/** The level an answer holds; fails with a message saying what came instead. */
export function levelOfAnswer(text: string): PlainObject {
  if (text.trim() === '') throw new Error(EMPTY_ANSWER);
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new Error(NOT_JSON_ANSWER);
  }
  if (isLevelDocument(parsed)) return parsed;
  const said = isRecord(parsed) && typeof parsed.error === 'string' && parsed.error !== '' ? `: ${parsed.error}` : '';
  throw new Error(NOT_A_LEVEL + said);
}

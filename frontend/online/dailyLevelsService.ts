// Requests of the daily levels to the online service, through the host's relay. The last list
// answer is kept for the program's run, so an unforced load asks the service only once.
import type { PlainObject } from '../document/plainData';
import { inexactNumbersOf, type InexactNumbers } from '../document/inexactNumbers';
import { invoke } from '../host/invoke';
import { levelOfAnswer } from './dailyLevelAnswer';
import { isAbsent } from './dailyLevelCards';
import { onlineServiceBaseUrl } from './serviceAddress';
import { servicePathUrl } from './servicePath';

/** The last parsed list answer, in whatever shape it came. */
let cachedAnswer: unknown;

async function get(url: string): Promise<string> {
  return invoke<string>('http_request', { url, method: 'GET' });
}

/** The parsed list answer; the cached one unless `force` or the cache holds nothing usable. */
export async function fetchDailyLevels(force = false): Promise<unknown> {
  if (!force && !isAbsent(cachedAnswer)) return cachedAnswer;
  try {
    const answer: unknown = JSON.parse(await get((await onlineServiceBaseUrl()) + '/get_daily_levels'));
    cachedAnswer = answer;
    return answer;
  } catch (error) {
    console.error('获取每日关卡数据失败:', error);
    throw error;
  }
}

/** One daily level in its file form, and its numbers that saving would change (held by no file). */
export interface DailyLevelDetail {
  level: PlainObject;
  inexactNumbers: InexactNumbers[];
}

/** One level; fails unless the path stays on the service and the answer is a level. */
export async function fetchDailyLevelDetail(api: string): Promise<DailyLevelDetail> {
  try {
    const url = servicePathUrl(await onlineServiceBaseUrl(), api);
    if (url === null) throw new Error(`关卡地址不在在线服务上: ${api}`);
    const answer = await get(url);
    return { level: levelOfAnswer(answer), inexactNumbers: inexactNumbersOf(answer, null) };
  } catch (error) {
    console.error('获取关卡详细数据失败:', error);
    throw error;
  }
}

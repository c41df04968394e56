import { flushPromises, mount } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick, type Component } from 'vue';
import { contextManager } from '../document/ContextManager';
import { testOptions, useTestResources } from '../testing/fixtureResources';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { resetStore } from '../testing/resetStore';
import DailyChallengeDialog from './DailyChallengeDialog.vue';
import DialogM from './DialogM.vue';
import { CARDS_PER_STEP } from './useRevealedCards';

const BASE = 'https://levels.example';
const LIST = `${BASE}/get_daily_levels`;

let answers: Record<string, string | (() => Promise<string>)>;
let host: ReturnType<typeof installFakeHost>;

beforeEach(() => {
  for (const method of ['log', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
  for (const kind of ['success', 'warning', 'error'] as const) vi.spyOn(ElMessage, kind).mockImplementation((() => undefined) as never);
  useTestResources({ ...testOptions(), onlineServiceBaseUrl: BASE });
  answers = {};
  host = installFakeHost({
    http_request: (args) => {
      const answer = answers[String(args?.url)];
      if (answer === undefined) throw 'HTTP请求失败: 连接被拒绝';
      return typeof answer === 'string' ? answer : answer();
    },
  });
  return resetStore();
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
  document.body.innerHTML = '';
});

const ANSWER = JSON.stringify({
  LevelList: ['5', '0', '9'],
  LevelMeta: {
    '5': { name: '<b>夜</b>', type: '', reward: { type: 'Gem', value: '' } },
    '9': { name: '', type: '生存', reward: { value: 30 } },
  },
  LevelDateMap: { '2025-01-02': ['0'], '2025-03-04': ['9'] },
});

/** What differs between the desktop dialog and the mobile one. */
const dialogs: [string, Component, Record<string, string>][] = [
  ['DailyChallengeDialog', DailyChallengeDialog, {
    loading: '正在加载每日挑战数据...',
    empty: '暂无每日挑战数据',
    card: '.challenge-card',
    today: 'today-challenge',
    chip: '.challenge-date',
    todayChip: 'today-date',
    button: '.import-button',
  }],
  ['DialogM', DialogM, {
    loading: '正在加载在线关卡...',
    empty: '暂无在线关卡',
    card: '.challenge-card',
    today: 'today',
    chip: '.date-chip',
    todayChip: 'today',
    button: '.import-btn',
  }],
];

async function settle(): Promise<void> {
  await flushPromises();
  await nextTick();
}

const texts = (selector: string) => [...document.querySelectorAll(selector)].map((element) => element.textContent!.trim());
const listRequests = () => callsOf(host, 'http_request').filter((args) => (args as { url: string }).url === LIST).length;

describe.each(dialogs)('%s', (_name, Dialog, look) => {
  function mountDialog() {
    const wrapper = mount(Dialog, {
      props: { modelValue: false, 'onUpdate:modelValue': (shown: boolean) => wrapper.setProps({ modelValue: shown }) },
      attachTo: document.body,
    });
    return wrapper;
  }

  async function open(wrapper: ReturnType<typeof mountDialog>) {
    await wrapper.setProps({ modelValue: true });
    await settle();
  }

  it('loads nothing before it opens, and anew at every opening', async () => {
    answers[LIST] = ANSWER;
    const wrapper = mountDialog();
    await settle();
    expect(listRequests()).toBe(0);
    await open(wrapper);
    expect(document.querySelectorAll(look.card!)).toHaveLength(3);
    await wrapper.setProps({ modelValue: false });
    let answer!: (text: string) => void;
    answers[LIST] = () => new Promise<string>((resolve) => (answer = resolve));
    await open(wrapper);
    // The earlier list stays hidden while the new load runs.
    expect(document.body.textContent).toContain(look.loading);
    expect(document.querySelectorAll(look.card!)).toHaveLength(0);
    answer('[]');
    await settle();
    expect(listRequests()).toBe(2);
    expect(document.body.textContent).toContain(look.empty);
  });

  it('shows the error with "重试", which loads again', async () => {
    const wrapper = mountDialog();
    await open(wrapper);
    expect(document.body.textContent).toContain('加载每日挑战数据失败: HTTP请求失败: 连接被拒绝');
    expect(document.body.textContent).not.toContain(look.empty);
    answers[LIST] = ANSWER;
    (document.querySelector('.retry-button') as HTMLElement).click();
    await settle();
    expect(document.querySelectorAll(look.card!)).toHaveLength(3);
    expect(listRequests()).toBe(2);
  });

  it('draws a long list a step at a time, the next step when its end comes into view', async () => {
    const views: IntersectionObserverCallback[] = [];
    vi.stubGlobal(
      'IntersectionObserver',
      class {
        constructor(callback: IntersectionObserverCallback) {
          views.push(callback);
        }
        observe(): void {}
        disconnect(): void {}
      },
    );
    const ids = Array.from({ length: 1000 }, (_, i) => String(i + 1));
    answers[LIST] = JSON.stringify({ LevelList: ids, LevelMeta: {}, LevelDateMap: { '2025-01-01': ids } });
    await open(mountDialog());
    expect(document.querySelectorAll(look.card!)).toHaveLength(CARDS_PER_STEP);
    views.at(-1)!([{ isIntersecting: true } as IntersectionObserverEntry], {} as IntersectionObserver);
    await settle();
    expect(document.querySelectorAll(look.card!)).toHaveLength(2 * CARDS_PER_STEP);
    vi.unstubAllGlobals();
  });

  it('reads each card as text, with its date and today marked', async () => {
    answers[LIST] = ANSWER;
    await open(mountDialog());
    expect(document.querySelector('.title-text b')).toBeNull();
    const cards = [...document.querySelectorAll(look.card!)];
    expect(texts('.title-text')[0]).toBe('<b>夜</b>');
    expect(texts(look.chip!)).toEqual(['--/--', '01/02', '今天']);
    expect(cards.map((card) => card.classList.contains(look.today!))).toEqual([false, false, true]);
    const chips = [...document.querySelectorAll(look.chip!)];
    expect(chips.map((chip) => chip.classList.contains(look.todayChip!))).toEqual([false, false, true]);
  });

  it('closes after a successful import, stays open after a failed one', async () => {
    answers[LIST] = ANSWER;
    answers[`${BASE}/get_daily_level/5`] = '{"LevelName": "五", "Map": "Egypt"}';
    const wrapper = mountDialog();
    await open(wrapper);
    const buttons = () => [...document.querySelectorAll(look.button!)] as HTMLElement[];
    buttons()[1]!.click();
    await settle();
    expect(wrapper.props('modelValue')).toBe(true);
    expect(texts(look.button!)[1]).toBe('导入关卡');
    buttons()[0]!.click();
    await nextTick();
    await settle();
    expect(contextManager.context.data.LevelName).toBe('五');
    expect(wrapper.emitted('update:modelValue')).toEqual([[false]]);
  });

  it('closes through the host only', async () => {
    answers[LIST] = '[]';
    const wrapper = mountDialog();
    await open(wrapper);
    (document.querySelector('.el-dialog__headerbtn') as HTMLElement).click();
    await settle();
    expect(wrapper.emitted('update:modelValue')).toEqual([[false]]);
    expect(wrapper.emitted()).not.toHaveProperty('close');
  });
});

describe('card texts', () => {
  it.each([
    [DailyChallengeDialog, ['类型未知类型', '奖励 0 金币 '], ' 30 金币 '],
    [DialogM, ['类型：未知', ' 0 金币'], ' 30 金币'],
  ])('%#: type and reward fallbacks, every reward in "金币"', async (Dialog, firstRows, reward) => {
    answers[LIST] = JSON.stringify([{ name: '甲', reward: { value: '' } }, { title: '' }, { name: '丙', type: '生存', reward: { value: 30, type: 'Gem' } }]);
    mount(Dialog, { props: { modelValue: true }, attachTo: document.body });
    await settle();
    const cards = [...document.querySelectorAll('.challenge-card')];
    const rows = (card: Element) => [...card.querySelectorAll('.info-row, .meta-item')].map((row) => row.textContent);
    expect(rows(cards[0]!)).toEqual(firstRows);
    expect(rows(cards[1]!)).toHaveLength(1);
    expect(rows(cards[2]!).at(-1)!.endsWith(reward)).toBe(true);
  });
});

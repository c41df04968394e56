import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../../document/plainData';
import { conveyorTip, methodView, rainTip, ratePercent, rateOfPercent, readSwitches, shownNumber, shownProduct, writeSwitch, type SwitchKey } from './basicSettings';

describe('methodView', () => {
  it.each([
    ['Choose', { cooldowns: true, chooseRange: true, conveyor: false, rain: false, deck: 'choose' }],
    ['Preset', { cooldowns: true, chooseRange: false, conveyor: false, rain: false, deck: 'preset' }],
    ['Conveyor', { cooldowns: false, chooseRange: false, conveyor: true, rain: false, deck: null }],
    ['Rain', { cooldowns: false, chooseRange: false, conveyor: false, rain: true, deck: null }],
    ['Noone', { cooldowns: false, chooseRange: false, conveyor: false, rain: false, deck: null }],
    ['choose', { cooldowns: false, chooseRange: false, conveyor: false, rain: false, deck: null }],
  ])('%s', (method, view) => expect(methodView(method)).toEqual(view));
});

describe('switches', () => {
  it.each([
    [{ LimitGridPlantNum: -1 }, { noCooldown: false, noStartCooldown: false, column: false, limit: false }],
    [{ LimitGridPlantNum: 0, ColdDownUse: false, ColdDownStart: true, PlantColumn: true }, { noCooldown: true, noStartCooldown: false, column: true, limit: true }],
  ])('read from %j', (bank, states) => expect(readSwitches(bank)).toEqual(states));

  it.each<[SwitchKey, boolean, PlainObject, PlainObject]>([
    ['noCooldown', true, {}, { ColdDownUse: false }],
    ['noCooldown', false, { ColdDownUse: false }, {}],
    ['noStartCooldown', true, {}, { ColdDownStart: false }],
    ['noStartCooldown', false, { ColdDownStart: false }, {}],
    ['column', true, {}, { PlantColumn: true }],
    ['column', false, { PlantColumn: true }, {}],
    ['limit', true, { LimitGridPlantNum: -1 }, { LimitGridPlantNum: 1 }],
    ['limit', true, { LimitGridPlantNum: 0 }, { LimitGridPlantNum: 0 }],
    ['limit', false, { LimitGridPlantNum: 5 }, { LimitGridPlantNum: -1 }],
  ])('%s turned %s', (key, on, bank, expected) => {
    writeSwitch(bank, key, on);
    expect(bank).toEqual(expected);
  });

  it('gives 1, not 0, after the limit is turned off and on again', () => {
    const bank: PlainObject = { LimitGridPlantNum: 0 };
    writeSwitch(bank, 'limit', false);
    writeSwitch(bank, 'limit', true);
    expect(bank.LimitGridPlantNum).toBe(1);
  });
});

describe('rate', () => {
  it.each([
    [{ IntervalMagnification: 0.05 }, 5],
    [{ IntervalMagnification: 0.123 }, 12],
    [{}, 0],
    [undefined, 0],
    [{ IntervalMagnification: '5' }, 0],
  ])('%j shows %s%%', (conveyor, percent) => expect(ratePercent(conveyor)).toBe(percent));

  it.each([
    [5, 0.05],
    [0, 0],
    [null, 0],
  ])('%s%% is stored as %s', (percent, rate) => expect(rateOfPercent(percent)).toBe(rate));
});

describe('tips', () => {
  it.each([
    [{ Interval: 8, IntervalMagnification: 0 }, '传送带每次出卡需要等待 8 秒'],
    [{ Interval: 8, IntervalMagnification: 0.05, IntervalIncreaseEvery: 2 }, '传送带出卡需要等待 8 秒，传送带上每存在 2 张卡牌，等待时间会增加 0.4 秒'],
    [{ Interval: 8.4, IntervalMagnification: 0.15, IntervalIncreaseEvery: 1 }, '传送带出卡需要等待 8.4 秒，传送带上每存在 1 张卡牌，等待时间会增加 1.26 秒'],
    [{ Interval: 8.399999999999, IntervalMagnification: 0 }, '传送带每次出卡需要等待 8.4 秒'],
    [{ Interval: 1e308, IntervalMagnification: 0 }, '传送带每次出卡需要等待 1e+308 秒'],
    [{ Interval: 1e308, IntervalMagnification: 5, IntervalIncreaseEvery: 1 }, '传送带出卡需要等待 1e+308 秒，传送带上每存在 1 张卡牌，等待时间会增加 5e+308 秒'],
    [{ Interval: 1e20, IntervalMagnification: 0.5, IntervalIncreaseEvery: 1e300 }, '传送带出卡需要等待 100000000000000000000 秒，传送带上每存在 1e+300 张卡牌，等待时间会增加 50000000000000000000 秒'],
  ])('conveyor %j', (conveyor, tip) => expect(conveyorTip(conveyor)).toBe(tip));

  it.each([
    [{ Interval: 6, AliveTime: 30 }, '种子雨每隔 6 秒降落一张卡牌，卡牌在场上存在 30 秒后消失'],
    [{ Interval: 1e308, AliveTime: -1.7976931348623157e308 }, '种子雨每隔 1e+308 秒降落一张卡牌，卡牌在场上存在 -1.7976931348623157e+308 秒后消失'],
  ])('rain %j', (rain, tip) => expect(rainTip(rain)).toBe(tip));

  it.each([
    [0.30000000000000004, '0.3'],
    [12, '12'],
    ['x', 'x'],
    [undefined, ''],
    [1e308, '1e+308'],
    [123456789012.345, '123456789012.345'],
  ])('%s shows as %s', (value, shown) => expect(shownNumber(value)).toBe(shown));

  it.each([
    [8, 0.05, '0.4'],
    [1e308, 0.05, '5e+306'],
    [1e308, 5, '5e+308'],
    [1.5e308, 8, '1.2e+309'],
    [-1e308, 5, '-5e+308'],
  ])('%s × %s shows as %s', (a, b, shown) => expect(shownProduct(a, b)).toBe(shown));
});

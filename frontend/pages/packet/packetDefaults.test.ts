import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillBasicDefaults, fillListDefault } from './packetDefaults';

describe('fillBasicDefaults', () => {
  it.each([
    [
      'an empty level',
      {},
      {
        PacketBank: {
          Method: 'Noone',
          LimitGridPlantNum: -1,
          ConveyorPreset: { Interval: 8, IntervalMagnification: 0, IntervalIncreaseEvery: 1 },
          RainPreset: { Interval: 6, AliveTime: 30 },
        },
      },
    ],
    [
      'a stored bank keeps its values and gets the missing ones',
      { PacketBank: { Method: 'Rain', LimitGridPlantNum: 0, RainPreset: { Interval: 2, AliveTime: null } } },
      {
        PacketBank: {
          Method: 'Rain',
          LimitGridPlantNum: 0,
          ConveyorPreset: { Interval: 8, IntervalMagnification: 0, IntervalIncreaseEvery: 1 },
          RainPreset: { Interval: 2, AliveTime: 30 },
        },
      },
    ],
    ['a bank that is no record stays', { PacketBank: 'x' }, { PacketBank: 'x' }],
    [
      'a preset that is no record stays',
      { PacketBank: { Method: 'Conveyor', ConveyorPreset: [1] } },
      { PacketBank: { Method: 'Conveyor', LimitGridPlantNum: -1, ConveyorPreset: [1], RainPreset: { Interval: 6, AliveTime: 30 } } },
    ],
  ])('%s', (_name, level, expected) => {
    const document = structuredClone(level) as LevelDocument;
    fillBasicDefaults(document);
    expect(document).toEqual(expected);
  });
});

describe('fillListDefault', () => {
  it.each([
    ['Value of an empty level', {}, 'Value', undefined, { PacketBank: { Value: [] } }],
    ['the priority list', {}, 'PacketPrioritySpawnList', 'ConveyorPreset', { PacketBank: { ConveyorPreset: { PacketPrioritySpawnList: [] } } }],
    ['a stored list stays', { PacketBank: { Value: ['A'] } }, 'Value', undefined, { PacketBank: { Value: ['A'] } }],
    ['a null list is filled', { PacketBank: { Value: null } }, 'Value', undefined, { PacketBank: { Value: [] } }],
  ])('%s', (_name, level, key, under, expected) => {
    const document = structuredClone(level) as LevelDocument;
    fillListDefault(document, key, under);
    expect(document).toEqual(expected);
  });
});

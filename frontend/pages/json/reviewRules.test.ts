import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PlainObject } from '../../document/plainData';
import { conveyorSunRule, gravestoneNamesRule, runReviewRules, type ReviewRule } from './reviewRules';

const EMPTY_NAMES = { EventName: 'GravestoneCreateRandom', Value: { GravestoneNames: [] } };
const WITH_NAMES = { EventName: 'GravestoneCreateRandom', Value: { GravestoneNames: ['a'] } };
const OTHER_EVENT = { EventName: 'Grave', Value: { Count: 2 } };
const CONVEYOR = { Method: 'Conveyor' };

function gravestoneError(location: string) {
  return { message: `随机生成墓碑名称列表不能为空\n${location}`, type: 'error' };
}

afterEach(() => vi.restoreAllMocks());

describe('conveyorSunRule', () => {
  it.each<[string, PlainObject, boolean]>([
    ['conveyor with sun', { PacketBank: CONVEYOR, SunManager: { Open: true } }, true],
    ['conveyor, truthy Open', { PacketBank: CONVEYOR, SunManager: { Open: 1 } }, true],
    ['conveyor without sun', { PacketBank: CONVEYOR, SunManager: { Open: false } }, false],
    ['conveyor, no SunManager', { PacketBank: CONVEYOR }, false],
    ['conveyor, text SunManager', { PacketBank: CONVEYOR, SunManager: 'x' }, false],
    ['other method with sun', { PacketBank: { Method: 'Choose' }, SunManager: { Open: true } }, false],
    ['method in another case', { PacketBank: { Method: 'conveyor' }, SunManager: { Open: true } }, false],
    ['no PacketBank', { SunManager: { Open: true } }, false],
    ['null PacketBank', { PacketBank: null, SunManager: { Open: true } }, false],
  ])('%s', (_, level, warns) => {
    expect(conveyorSunRule(level)).toEqual(warns ? { message: '传送带关卡无需开启生成阳光', type: 'warning' } : undefined);
  });
});

describe('gravestoneNamesRule', () => {
  it.each<[string, PlainObject, string | null]>([
    ['empty names in EventInit', { Event: { EventInit: [OTHER_EVENT, EMPTY_NAMES] } }, 'Event.EventInit[1]'],
    ['empty names in EventReady', { Event: { EventReady: [EMPTY_NAMES] } }, 'Event.EventReady[0]'],
    ['empty names in EventStart', { Event: { EventStart: [WITH_NAMES, EMPTY_NAMES] } }, 'Event.EventStart[1]'],
    ['EventInit before EventStart', { Event: { EventStart: [EMPTY_NAMES], EventInit: [EMPTY_NAMES] } }, 'Event.EventInit[0]'],
    [
      'conveyor round 0 entry 0',
      { PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: [[EMPTY_NAMES]] } } },
      'PacketBank.ConveyorPreset.WaveEvent[0][0]',
    ],
    [
      'conveyor round 1 entry 1',
      { PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: [[WITH_NAMES], [OTHER_EVENT, EMPTY_NAMES]] } } },
      'PacketBank.ConveyorPreset.WaveEvent[1][1]',
    ],
    [
      'conveyor events of a non-conveyor level',
      { PacketBank: { Method: 'Choose', ConveyorPreset: { WaveEvent: [[EMPTY_NAMES]] } } },
      null,
    ],
    [
      'start events before conveyor events',
      { Event: { EventReady: [EMPTY_NAMES] }, PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: [[EMPTY_NAMES]] } } },
      'Event.EventReady[0]',
    ],
    [
      'conveyor events before wave events',
      {
        PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: [[], [EMPTY_NAMES]] } },
        WaveManager: { Wave: [{ Event: [EMPTY_NAMES] }] },
      },
      'PacketBank.ConveyorPreset.WaveEvent[1][0]',
    ],
    ['third wave', { WaveManager: { Wave: [{ Event: [] }, { Event: [WITH_NAMES] }, { Event: [OTHER_EVENT, EMPTY_NAMES] }] } }, 'WaveManager.Wave[2].Event[1]'],
    ['names present everywhere', { Event: { EventInit: [WITH_NAMES] }, WaveManager: { Wave: [{ Event: [WITH_NAMES] }] } }, null],
    ['another event with empty names', { Event: { EventInit: [{ EventName: 'Grave', Value: { GravestoneNames: [] } }] } }, null],
    ['no events at all', {}, null],
    // Sections missing or in another shape count as empty; the places after them are still reviewed.
    ['text Event', { Event: '', WaveManager: { Wave: [{ Event: [EMPTY_NAMES] }] } }, 'WaveManager.Wave[0].Event[0]'],
    ['null Event', { Event: null, WaveManager: { Wave: [{ Event: [EMPTY_NAMES] }] } }, 'WaveManager.Wave[0].Event[0]'],
    ['Event without EventInit', { Event: { EventStart: [EMPTY_NAMES] } }, 'Event.EventStart[0]'],
    ['Event list of another shape', { Event: { EventInit: 'x', EventReady: { a: 1 }, EventStart: [EMPTY_NAMES] } }, 'Event.EventStart[0]'],
    ['conveyor level without ConveyorPreset', { PacketBank: CONVEYOR, WaveManager: { Wave: [{ Event: [EMPTY_NAMES] }] } }, 'WaveManager.Wave[0].Event[0]'],
    [
      'conveyor round that is not a list',
      { PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: ['x', null, [EMPTY_NAMES]] } } },
      'PacketBank.ConveyorPreset.WaveEvent[2][0]',
    ],
    ['wave without Event', { WaveManager: { Wave: [{ Spawn: [] }, { Event: [EMPTY_NAMES] }] } }, 'WaveManager.Wave[1].Event[0]'],
    ['wave that is not an object', { WaveManager: { Wave: [null, 3, { Event: [EMPTY_NAMES] }] } }, 'WaveManager.Wave[2].Event[0]'],
    ['entries that are not objects', { Event: { EventInit: [null, 'x', 3, EMPTY_NAMES] } }, 'Event.EventInit[3]'],
    ['Wave of another shape', { WaveManager: { Wave: {} } }, null],
    // A gravestone event with no names at all is as empty as one with an empty list.
    ['entry without Value', { Event: { EventInit: [{ EventName: 'GravestoneCreateRandom' }] } }, 'Event.EventInit[0]'],
    ['entry without GravestoneNames', { Event: { EventInit: [{ EventName: 'GravestoneCreateRandom', Value: {} }] } }, 'Event.EventInit[0]'],
    ['names that are not a list', { Event: { EventInit: [{ EventName: 'GravestoneCreateRandom', Value: { GravestoneNames: 'a' } }] } }, 'Event.EventInit[0]'],
  ])('%s', (_, level, location) => {
    expect(gravestoneNamesRule(level)).toEqual(location === null ? undefined : gravestoneError(location));
  });
});

describe('runReviewRules', () => {
  const sunWarning = { message: '传送带关卡无需开启生成阳光', type: 'warning' };

  it.each<[string, PlainObject, object[]]>([
    ['no findings', { Event: { EventInit: [], EventReady: [], EventStart: [] } }, [{ message: '审查无问题', type: 'success' }]],
    ['the conveyor sun warning', { PacketBank: CONVEYOR, SunManager: { Open: true } }, [sunWarning]],
    [
      'only the error when there is also a warning',
      { PacketBank: { ...CONVEYOR, ConveyorPreset: { WaveEvent: [[EMPTY_NAMES]] } }, SunManager: { Open: true } },
      [gravestoneError('PacketBank.ConveyorPreset.WaveEvent[0][0]')],
    ],
  ])('%s', (_, level, expected) => {
    expect(runReviewRules(level)).toEqual(expected);
  });

  it('logs and skips a rule that throws, keeps the warnings of the others', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const failure = new Error('broken');
    const throwing: ReviewRule = () => {
      throw failure;
    };
    const warning: ReviewRule = () => ({ message: 'w', type: 'warning' });
    expect(runReviewRules({}, [warning, throwing, warning])).toEqual([
      { message: 'w', type: 'warning' },
      { message: 'w', type: 'warning' },
    ]);
    expect(warn).toHaveBeenCalledWith('验证规则执行出错:', failure);
  });

  it('stops at the first error, dropping earlier warnings and skipping later rules', () => {
    const later = vi.fn<ReviewRule>();
    const rules: ReviewRule[] = [() => ({ message: 'w', type: 'warning' }), () => ({ message: 'e', type: 'error' }), later];
    expect(runReviewRules({}, rules)).toEqual([{ message: 'e', type: 'error' }]);
    expect(later).not.toHaveBeenCalled();
  });
});

// The large generated level that the benchmarks share: `waves` waves of twelve spawns each,
// with overrides, events and dynamic pools, plus a little of every other section.

/** @param {number} waves @returns {Record<string, unknown>} */
export function largeLevel(waves) {
  const zombies = ['Basic', 'Cone', 'Bucket', 'Giant', 'Imp', 'Flag'];
  return {
    LevelName: '压力测试关卡',
    FinishMethod: 'normal',
    HomeWorld: 'egypt',
    Talk: { SaveKey: '', Talk: [{ Npc: 'Dave', Mode: 'Normal', Text: '你好' }] },
    Tutorial: '',
    PacketBank: {
      Method: 'Conveyor',
      ConveyorPreset: {
        Interval: 3,
        Packet: zombies.map((Name, i) => ({ Name, Weight: i + 1 })),
        PacketPrioritySpawnList: ['Peashooter', 'Sunflower'],
      },
    },
    FogManager: { Open: false, BeginColumn: 5 },
    WaveManager: {
      FlagWaveInterval: 10,
      SpawnOverride: {},
      Wave: Array.from({ length: waves }, (_, w) => ({
        Spawn: Array.from({ length: 12 }, (_, s) => ({
          Zombie: zombies[(w + s) % zombies.length],
          Num: 1 + ((w * s) % 5),
          Line: (s % 5) + 1,
          ...(s % 3 === 0 ? { Override: { Hp: 100 + s, PropertyChange: [{ Name: 'Speed', Value: 1.5 }] } } : {}),
        })),
        Event: [{ EventName: 'Grave', Value: { Count: w % 4, Range: [1, 9] } }],
        Dynamic: { Point: 100 + w, ZombiePool: w % 2 ? [] : ['Basic', 'Cone'] },
      })),
    },
  };
}

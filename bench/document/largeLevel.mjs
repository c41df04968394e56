// The large generated level that the benchmarks share: `waves` waves of twelve spawns each,
// with overrides, events and dynamic pools, a lawn of 9 × 5 cells each holding a pre-placed
// card and a vase, plus a little of every other section.

/** @param {number} waves @returns {Record<string, unknown>} */
export function largeLevel(waves) {
  const zombies = ['Basic', 'Cone', 'Bucket', 'Giant', 'Imp', 'Flag'];
  const lawn = Array.from({ length: 45 }, (_, i) => [(i % 9) + 1, Math.floor(i / 9) + 1]);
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
    PreSpawn: {
      Packet: lawn.map((GridPos, i) => ({ GridPos, Name: zombies[i % zombies.length], ...(i % 4 === 0 ? { CharacterOverride: { Health: 300 } } : {}) })),
    },
    VaseManager: {
      Vase: lawn.map((GridPos, i) => ({ GridPos, Type: i % 2 ? 'Zombie' : 'Normal', ...(i % 3 ? { PacketName: zombies[i % zombies.length] } : {}) })),
      Shuffle: false,
      VaseFill: [],
    },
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

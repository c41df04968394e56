import { describe, expect, it } from 'vitest';
import { findInexactNumbers, lossyNumber } from './losslessNumbers';

describe('lossyNumber', () => {
  it.each([
    ['{"a":12345678901234567890}', '12345678901234567890'],
    ['{"a":1e400}', '1e400'],
    ['{"a":-1E400}', '-1E400'],
    ['[0.1000000000000000000001]', '0.1000000000000000000001'],
    ['{"a":1,"b":[2,9007199254740993]}', '9007199254740993'],
    ['{"a":1234567.123456789123}', '1234567.123456789123'],
    ['{"a":1e-400}', '1e-400'],
  ])('finds the lossy number in %s', (json, literal) => {
    expect(lossyNumber(json)).toBe(literal);
  });

  it.each([
    '{"a":1,"b":-2.5,"c":0.1,"d":1e21,"e":1.5e-7}',
    '{"a":1.50,"b":15e-1,"c":0.0,"d":-0,"e":100}',
    '{"a":1.0,"b":1E2,"c":-0.0,"d":2e+3,"e":0.30000000000000004}',
    '{"a":9007199254740992,"b":1.7976931348623157e308,"c":5e-324}',
    '{"a":123456789012345,"b":0.00000000000001,"c":-999999999999999}',
    '{"text":"12345678901234567890 and 1e400","key\\"12345678901234567890":1}',
    '{"escaped":"a\\\\","1e400":"\\"9e999\\""}',
    '{}',
  ])('finds none in %s', (json) => {
    expect(lossyNumber(json)).toBeNull();
  });
});

describe('findInexactNumbers', () => {
  it.each([
    ['{"WaveManager":{"Waves":[{},{},{},{"Interval":1e400}]}}', 'WaveManager.Waves[3].Interval'],
    ['{"a":[[1,2],[3,12345678901234567890]]}', 'a[1][1]'],
    ['{"a b":{"c.d":1e400}}', '["a b"]["c.d"]'],
    ['{"名字":{"_x1":1e400}}', '["名字"]._x1'],
    ['{"a":"x","b\\"":[{"c":"}],{","d":1e400}]}', '["b\\""][0].d'],
    ['{ "a" : [ 1 , { "b" : 1e400 } ] }', 'a[1].b'],
  ])('names the path of the number in %s', (json, path) => {
    expect(findInexactNumbers(json).examples).toEqual([{ path, literal: expect.any(String) as string }]);
  });

  it('counts every such number and names the first three', () => {
    const json = '{"a":[1e400,2,12345678901234567890],"b":{"c":-1e999,"d":0.1,"e":9007199254740993}}';
    expect(findInexactNumbers(json)).toEqual({
      count: 4,
      examples: [
        { path: 'a[0]', literal: '1e400' },
        { path: 'a[2]', literal: '12345678901234567890' },
        { path: 'b.c', literal: '-1e999' },
      ],
    });
  });

  it('counts only numbers below the given top-level keys', () => {
    const json = '{"a":1e400,"b":[1e400,{"c":1e500}],"c":1e600}';
    expect(findInexactNumbers(json, { under: ['b'] })).toEqual({
      count: 2,
      examples: [
        { path: 'b[0]', literal: '1e400' },
        { path: 'b[1].c', literal: '1e500' },
      ],
    });
  });

  it('finds nothing in a text of exact numbers with exponents', () => {
    expect(findInexactNumbers('{"a":[1e21,1.5e-7,1E2],"b":"1e400"}')).toEqual({ count: 0, examples: [] });
  });
});

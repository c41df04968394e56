import { describe, expect, it } from 'vitest';
import { lossyNumber } from './losslessNumbers';

describe('lossyNumber', () => {
  it.each([
    ['{"a":12345678901234567890}', '12345678901234567890'],
    ['{"a":1e400}', '1e400'],
    ['{"a":-1E400}', '-1E400'],
    ['[0.1000000000000000000001]', '0.1000000000000000000001'],
    ['{"a":1,"b":[2,9007199254740993]}', '9007199254740993'],
  ])('finds the lossy number in %s', (json, literal) => {
    expect(lossyNumber(json)).toBe(literal);
  });

  it.each([
    '{"a":1,"b":-2.5,"c":0.1,"d":1e21,"e":1.5e-7}',
    '{"a":1.50,"b":15e-1,"c":0.0,"d":-0,"e":100}',
    '{"a":9007199254740992,"b":1.7976931348623157e308}',
    '{"text":"12345678901234567890 and 1e400","key\\"12345678901234567890":1}',
    '{}',
  ])('finds none in %s', (json) => {
    expect(lossyNumber(json)).toBeNull();
  });
});

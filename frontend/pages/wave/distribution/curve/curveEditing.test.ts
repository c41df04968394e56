import { describe, expect, it } from 'vitest';
import type { IntensityCurve } from '../distributionTypes';
import { deletePoint, dragPoint, hitTest, insertPoint, pointerPosition, presetCurve, PRESETS } from './curveEditing';
import { curveSegments, gridLines, toCanvas } from './curveDrawing';

const curve = (): IntensityCurve => [
  { x: 0, y: 0.2 },
  { x: 0.5, y: 0.5 },
  { x: 1, y: 0.8 },
];
const xs = (points: IntensityCurve): number[] => points.map((point) => point.x);

describe('presets', () => {
  it.each([
    ['balanced', '平衡出怪', [[0, 0.5], [1, 0.5]]],
    ['normal', '常规出怪', [[0, 0.5], [0.8, 0.5], [1, 0.8]]],
    ['early', '前期出怪', [[0, 0.25], [0.3, 0.4], [0.5, 0.6], [1, 0.8]]],
    ['increasing', '逐增出怪', [[0, 0.1], [0.6, 0.4], [1, 0.9]]],
  ] as const)('%s "%s"', (key, label, points) => {
    expect(PRESETS.find((preset) => preset.key === key)?.label).toBe(label);
    const copy = presetCurve(key);
    expect(copy.map(({ x, y }) => [x, y])).toEqual(points);
    copy[0].y = 1;
    expect(presetCurve(key)[0].y).toBe(points[0][1]);
  });
});

describe('pointer and hits', () => {
  it.each([
    [110, 20, { x: 0.5, y: 0.75 }],
    [10, 80, { x: 0, y: 0 }],
  ])('(%i, %i) → %j', (clientX, clientY, position) => {
    expect(pointerPosition(clientX, clientY, { left: 10, top: 0, width: 200, height: 80 })).toEqual(position);
  });

  it.each([
    [{ x: 0.52, y: 0.53 }, 1],
    [{ x: 0.5, y: 0.56 }, -1],
    [{ x: 0.01, y: 0.2 }, 0],
    [{ x: 0.3, y: 0.3 }, -1],
  ])('%j hits %i', (at, index) => {
    expect(hitTest(curve(), at)).toBe(index);
  });

  it('among equally near points the first', () => {
    expect(hitTest([{ x: 0, y: 0.5 }, { x: 0.02, y: 0.5 }, { x: 0.04, y: 0.5 }], { x: 0.02, y: 0.5 })).toBe(1);
    expect(hitTest([{ x: 0.5, y: 0.5 }, { x: 0.5, y: 0.5 }], { x: 0.5, y: 0.51 })).toBe(0);
  });
});

describe('insertPoint keeps the curve sorted between its endpoints', () => {
  it.each([
    ['an inner place', { x: 0.3, y: 0.9 }, 1, [0, 0.3, 0.5, 1]],
    ['at x 0, after the first endpoint', { x: 0, y: 0.9 }, 1, [0, 0, 0.5, 1]],
    ['at an inner point x, after it', { x: 0.5, y: 0.1 }, 2, [0, 0.5, 0.5, 1]],
    ['at x 1, before the last endpoint', { x: 1, y: 0.1 }, 2, [0, 0.5, 1, 1]],
    ['y clamped', { x: 0.7, y: 1.3 }, 2, [0, 0.5, 0.7, 1]],
  ])('%s', (_case, at, index, expected) => {
    const points = curve();
    expect(insertPoint(points, at)).toBe(index);
    expect(xs(points)).toEqual(expected);
    expect(points[index].y).toBe(Math.min(1, at.y));
    expect(points[points.length - 1]).toEqual({ x: 1, y: 0.8 });
  });

  it('into a curve whose ends are not at 0 and 1, still sorted', () => {
    const points: IntensityCurve = [{ x: 0.5, y: 0.5 }];
    expect(insertPoint(points, { x: 0.2, y: 0 })).toBe(0);
    expect(insertPoint(points, { x: 0.9, y: 0 })).toBe(2);
    expect(xs(points)).toEqual([0.2, 0.5, 0.9]);
  });
});

describe('dragPoint', () => {
  it.each([
    ['the first point only moves up and down', 0, { x: 0.4, y: 0.7 }, { x: 0, y: 0.7 }],
    ['the last point too', 2, { x: 0.4, y: -0.5 }, { x: 1, y: 0 }],
    ['an inner point stops before its right neighbour', 1, { x: 1.2, y: 0.3 }, { x: 0.99, y: 0.3 }],
    ['and before its left neighbour', 1, { x: -0.2, y: 2 }, { x: 0.01, y: 1 }],
    ['moves freely between', 1, { x: 0.25, y: 0.6 }, { x: 0.25, y: 0.6 }],
  ])('%s', (_case, index, to, expected) => {
    const points = curve();
    dragPoint(points, index, to);
    expect(points[index].x).toBeCloseTo(expected.x, 10);
    expect(points[index].y).toBeCloseTo(expected.y, 10);
  });
});

describe('deletePoint', () => {
  it.each([
    [0, false, [0, 0.5, 1]],
    [2, false, [0, 0.5, 1]],
    [1, true, [0, 1]],
    [-1, false, [0, 0.5, 1]],
  ])('point %i: %s', (index, deleted, expected) => {
    const points = curve();
    expect(deletePoint(points, index)).toBe(deleted);
    expect(xs(points)).toEqual(expected);
  });
});

describe('drawing', () => {
  it('grid lines at every tenth, both edges included', () => {
    expect(gridLines(200)).toEqual([0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200]);
  });

  it('maps to the canvas with y downwards', () => {
    expect(toCanvas([{ x: 0.5, y: 0.25 }], 200, 100)).toEqual([{ x: 100, y: 75 }]);
  });

  it.each([
    ['one point draws nothing', [[0, 0]], []],
    ['two points a straight line', [[0, 0], [100, 50]], [{ from: [0, 0], to: [100, 50] }]],
    [
      'three points: both segments eased at their ends',
      [[0, 100], [100, 0], [200, 50]],
      [
        { from: [0, 100], controls: [[30, 100], [70, 0]], to: [100, 0] },
        { from: [100, 0], controls: [[130, 0], [170, 50]], to: [200, 50] },
      ],
    ],
    [
      'a middle segment leans on its neighbours',
      [[0, 100], [100, 0], [200, 50], [300, 100]],
      [
        { from: [0, 100], controls: [[30, 100], [70, 0]], to: [100, 0] },
        { from: [100, 0], controls: [[130, 15], [180, 40]], to: [200, 50] },
        { from: [200, 50], controls: [[230, 50], [270, 100]], to: [300, 100] },
      ],
    ],
  ])('%s', (_case, points, expected) => {
    const asPoint = ([x, y]: number[]) => ({ x, y });
    const segments = curveSegments(points.map(asPoint));
    expect(segments).toEqual(
      expected.map((segment) => ({
        from: asPoint(segment.from),
        ...('controls' in segment ? { controls: segment.controls.map(asPoint) } : {}),
        to: asPoint(segment.to),
      })),
    );
  });
});

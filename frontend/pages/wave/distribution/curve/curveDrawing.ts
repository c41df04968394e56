// The shapes of the curve editor in canvas pixels: the grid and the smoothed curve.
import type { CurvePoint, IntensityCurve } from '../distributionTypes';

export interface Segment {
  from: CurvePoint;
  /** Bézier control points; none for a straight line. */
  controls?: [CurvePoint, CurvePoint];
  to: CurvePoint;
}

/** Curve units to canvas pixels, y downwards. */
export function toCanvas(curve: IntensityCurve, width: number, height: number): CurvePoint[] {
  return curve.map(({ x, y }) => ({ x: x * width, y: (1 - y) * height }));
}

/** Positions of the grid lines at every tenth of a length, both edges included. */
export function gridLines(length: number): number[] {
  return Array.from({ length: 11 }, (_, i) => (i / 10) * length);
}

function endControls(p: CurvePoint, q: CurvePoint): [CurvePoint, CurvePoint] {
  return [
    { x: p.x + 0.3 * (q.x - p.x), y: p.y },
    { x: q.x - 0.3 * (q.x - p.x), y: q.y },
  ];
}

function middleControls(p: CurvePoint, q: CurvePoint, n: CurvePoint): [CurvePoint, CurvePoint] {
  return [
    { x: p.x + 0.3 * (q.x - p.x), y: p.y + 0.3 * (q.y - p.y) },
    { x: q.x - 0.1 * (n.x - p.x), y: q.y - 0.1 * (n.y - p.y) },
  ];
}

/** Two points make a straight line; more make Bézier segments, eased at both ends. */
export function curveSegments(points: CurvePoint[]): Segment[] {
  if (points.length < 2) return [];
  if (points.length === 2) return [{ from: points[0], to: points[1] }];
  const last = points.length - 2;
  return points.slice(0, -1).map((p, i) => {
    const q = points[i + 1];
    const controls = i === 0 || i === last ? endControls(p, q) : middleControls(p, q, points[i + 2]);
    return { from: p, controls, to: q };
  });
}

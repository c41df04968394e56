// Editing the intensity curve: pointer positions, hit testing, adding, dragging and deleting
// points, and the presets. Positions are in curve units (0..1 each way, y upwards).
import type { CurvePoint, IntensityCurve } from '../distributionTypes';

export const HIT_RADIUS = 0.05;
export const MIN_GAP = 0.01;

export type PresetKey = 'balanced' | 'normal' | 'early' | 'increasing';

export const PRESETS: { key: PresetKey; label: string; points: IntensityCurve }[] = [
  { key: 'balanced', label: '平衡出怪', points: [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }] },
  { key: 'normal', label: '常规出怪', points: [{ x: 0, y: 0.5 }, { x: 0.8, y: 0.5 }, { x: 1, y: 0.8 }] },
  { key: 'early', label: '前期出怪', points: [{ x: 0, y: 0.25 }, { x: 0.3, y: 0.4 }, { x: 0.5, y: 0.6 }, { x: 1, y: 0.8 }] },
  { key: 'increasing', label: '逐增出怪', points: [{ x: 0, y: 0.1 }, { x: 0.6, y: 0.4 }, { x: 1, y: 0.9 }] },
];

export function initialCurve(): IntensityCurve {
  return presetCurve('balanced');
}

/** A fresh copy of a preset's points. */
export function presetCurve(key: PresetKey): IntensityCurve {
  return (PRESETS.find((preset) => preset.key === key) ?? PRESETS[0]).points.map((point) => ({ ...point }));
}

export interface CanvasBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The pointer in curve units over the displayed canvas. */
export function pointerPosition(clientX: number, clientY: number, box: CanvasBox): CurvePoint {
  return { x: (clientX - box.left) / box.width, y: 1 - (clientY - box.top) / box.height };
}

function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

/** The nearest point closer than the hit radius (the first of equally near ones), or -1. */
export function hitTest(curve: IntensityCurve, at: CurvePoint): number {
  let found = -1;
  let nearest = HIT_RADIUS;
  curve.forEach((point, index) => {
    const distance = Math.hypot(point.x - at.x, point.y - at.y);
    if (distance < nearest) {
      nearest = distance;
      found = index;
    }
  });
  return found;
}

/**
 * Adds a point at the pointer and answers its index: before the first point further right, so
 * the curve stays sorted; at an endpoint's own x it goes inside, so the ends stay ends.
 */
export function insertPoint(curve: IntensityCurve, at: CurvePoint): number {
  const point = { x: clamp(at.x, 0, 1), y: clamp(at.y, 0, 1) };
  let index = curve.findIndex((existing) => existing.x > point.x);
  if (index === -1) index = curve.length >= 2 && curve[curve.length - 1].x === point.x ? curve.length - 1 : curve.length;
  curve.splice(index, 0, point);
  return index;
}

/** Moves a point: endpoints only up and down, inner points kept 0.01 from their neighbours. */
export function dragPoint(curve: IntensityCurve, index: number, to: CurvePoint): void {
  const point = curve[index];
  if (!point) return;
  point.y = clamp(to.y, 0, 1);
  if (index === 0 || index === curve.length - 1) return;
  point.x = clamp(to.x, curve[index - 1].x + MIN_GAP, curve[index + 1].x - MIN_GAP);
}

export function isEndpoint(curve: IntensityCurve, index: number): boolean {
  return index === 0 || index === curve.length - 1;
}

/** Deletes an inner point; endpoints stay. Answers whether it was deleted. */
export function deletePoint(curve: IntensityCurve, index: number): boolean {
  if (index < 0 || index >= curve.length || isEndpoint(curve, index)) return false;
  curve.splice(index, 1);
  return true;
}

// Records of the distribution tool: the pool, the intensity curve and the saved templates.
import type { PlainObject } from '../../../document/plainData';

/** One entry of the pool: `count` units of one zombie, each given the optional override. */
export interface DistributionPoolEntry {
  zombie: string;
  count: number;
  override?: PlainObject;
}

/** `x`: position within the round (0 its first wave, 1 its last); `y`: relative intensity. */
export interface CurvePoint {
  x: number;
  y: number;
}

/** At least two points ordered by `x`, the first at 0 and the last at 1. */
export type IntensityCurve = CurvePoint[];

export interface DistributionTemplate {
  id: string;
  name: string;
  zombiePool: DistributionPoolEntry[];
  intensityCurve: IntensityCurve;
  createdAt: string;
  updatedAt?: string;
}

/**
 * A template as the list holds it. One read from the file holds only its id and name until it
 * is used (see wholeTemplate): listing thousands never reads their pools.
 */
export type ListedTemplate = Pick<DistributionTemplate, 'id' | 'name'>;

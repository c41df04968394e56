// The canvas of the curve editor: drawing at the device's pixel ratio, and the pointer gestures
// that add, drag and delete points. The curve is edited in place; `changed` follows each edit.
import { ElMessage } from 'element-plus';
import { onBeforeUnmount, onMounted, ref, watch, type Ref } from 'vue';
import { curveSegments, gridLines, toCanvas } from './curveDrawing';
import { deletePoint, dragPoint, hitTest, insertPoint, isEndpoint, pointerPosition } from './curveEditing';
import type { IntensityCurve } from '../distributionTypes';

const GRID_COLOUR = '#e0e0e0';
const CURVE_COLOUR = '#409eff';
const DOT_RADIUS = 4;

function drawGrid(context: CanvasRenderingContext2D, width: number, height: number): void {
  context.strokeStyle = GRID_COLOUR;
  context.lineWidth = 1;
  context.beginPath();
  for (const x of gridLines(width)) {
    context.moveTo(x, 0);
    context.lineTo(x, height);
  }
  for (const y of gridLines(height)) {
    context.moveTo(0, y);
    context.lineTo(width, y);
  }
  context.stroke();
}

function drawCurve(context: CanvasRenderingContext2D, curve: IntensityCurve, width: number, height: number): void {
  const points = toCanvas(curve, width, height);
  context.strokeStyle = CURVE_COLOUR;
  context.fillStyle = CURVE_COLOUR;
  context.lineWidth = 2;
  const segments = curveSegments(points);
  if (segments.length > 0) {
    context.beginPath();
    context.moveTo(segments[0].from.x, segments[0].from.y);
    for (const { controls, to } of segments) {
      if (controls) context.bezierCurveTo(controls[0].x, controls[0].y, controls[1].x, controls[1].y, to.x, to.y);
      else context.lineTo(to.x, to.y);
    }
    context.stroke();
  }
  for (const { x, y } of points) {
    context.beginPath();
    context.arc(x, y, DOT_RADIUS, 0, Math.PI * 2);
    context.fill();
  }
}

export function useCurveCanvas(
  canvas: Ref<HTMLCanvasElement | undefined>,
  curve: Readonly<Ref<IntensityCurve>>,
  changed: () => void,
) {
  const dragging = ref(-1);

  function draw(): void {
    const element = canvas.value;
    const context = element?.getContext('2d');
    if (!element || !context) return;
    const { width, height } = element.getBoundingClientRect();
    // Not shown (closed, or made ahead outside the page): it is drawn once it has a size.
    if (width === 0 || height === 0) return;
    const ratio = window.devicePixelRatio || 1;
    element.width = Math.round(width * ratio);
    element.height = Math.round(height * ratio);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, width, height);
    drawGrid(context, width, height);
    if (curve.value.length >= 2) drawCurve(context, curve.value, width, height);
  }

  function positionOf(event: MouseEvent) {
    const box = (canvas.value as HTMLCanvasElement).getBoundingClientRect();
    return pointerPosition(event.clientX, event.clientY, box);
  }

  function onPointerDown(event: PointerEvent): void {
    if (event.button !== 0 || !canvas.value) return;
    const at = positionOf(event);
    const hit = hitTest(curve.value, at);
    if (hit >= 0) {
      dragging.value = hit;
      return;
    }
    dragging.value = insertPoint(curve.value, at);
    changed();
  }

  function onPointerMove(event: PointerEvent): void {
    if (dragging.value < 0 || !canvas.value) return;
    dragPoint(curve.value, dragging.value, positionOf(event));
    changed();
  }

  function endDrag(): void {
    dragging.value = -1;
  }

  function onContextMenu(event: MouseEvent): void {
    event.preventDefault();
    if (!canvas.value) return;
    const hit = hitTest(curve.value, positionOf(event));
    if (hit < 0) return;
    if (isEndpoint(curve.value, hit)) {
      ElMessage.warning('不能删除端点');
      return;
    }
    deletePoint(curve.value, hit);
    changed();
    ElMessage.success('控制点已删除');
  }

  // Loading a template or a preset replaces the curve; every edit changes it in place.
  watch(curve, draw, { deep: true, flush: 'post' });
  // The canvas draws itself at its size whenever that changes: when its dialog opens, however
  // and whenever the dialog was made, and when the window is resized. A window resize also
  // follows a change of the pixel ratio, which leaves the box as it is.
  const resized = new ResizeObserver(draw);
  onMounted(() => {
    draw();
    if (canvas.value) resized.observe(canvas.value);
    window.addEventListener('resize', draw);
  });
  onBeforeUnmount(() => {
    resized.disconnect();
    window.removeEventListener('resize', draw);
  });

  return { draw, onPointerDown, onPointerMove, endDrag, onContextMenu };
}

// Element Plus's icons drawn within the component that shows them: each icon of the set is a
// component of its own, and the layout and its start page show dozens that never change.
import { setBlockTracking, type Component, type VNode } from 'vue';

/** How the set's icons are built: a setup that returns the render of one static `<svg>`. */
interface CompiledIcon {
  setup(): () => VNode;
}

const drawn = new WeakMap<Component, VNode>();

/**
 * The `<svg>` of `icon` as a vnode, for `<component :is>`: the same markup as the icon's
 * component, without its instance. Built once per icon, outside any block, so that it never
 * joins the block of the render that first asks for it.
 */
export function flatIcon(icon: Component): VNode {
  let svg = drawn.get(icon);
  if (!svg) {
    setBlockTracking(-1);
    try {
      svg = (icon as CompiledIcon).setup()();
    } finally {
      setBlockTracking(1);
    }
    drawn.set(icon, svg);
  }
  return svg;
}

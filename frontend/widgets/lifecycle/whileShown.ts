import { onActivated, onDeactivated, onMounted, onUnmounted } from 'vue';

/**
 * Runs `show` when the component is mounted and again each time a KeepAlive shows it after
 * hiding it, and `hide` when it is hidden or unmounted: a page kept alive behind another one
 * then works exactly like a page mounted afresh at each visit, without the cost of mounting.
 */
export function whileShown(show: () => void, hide: () => void): void {
  let hidden = false;
  onMounted(show);
  onActivated(() => {
    if (!hidden) return;
    hidden = false;
    show();
  });
  onDeactivated(() => {
    hidden = true;
    hide();
  });
  onUnmounted(() => {
    if (!hidden) hide();
  });
}

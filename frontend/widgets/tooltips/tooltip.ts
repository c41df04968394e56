// Element Plus's tooltip on its own, for loading it when a tooltip is first wanted: the popper
// behind it need not be evaluated before the first page is drawn.
import { ElTooltip } from 'element-plus';

export { ElTooltip };

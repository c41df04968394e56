// Element Plus's switch on its own, for loading it when a switch's stand-in is first reached:
// start-up shows the stand-ins, and need not evaluate the switch.
import { ElSwitch } from 'element-plus';

export { ElSwitch };

// Element Plus's switch on its own, for loading it when a drawn switch is first reached: start-up
// draws its switches, and need not evaluate the switch.
import { ElSwitch } from 'element-plus';

export { ElSwitch };

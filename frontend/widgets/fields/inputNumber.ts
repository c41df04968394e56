// Element Plus's number input on its own, for loading it when a number input is first reached:
// start-up draws its number inputs, and need not evaluate the input (and Element Plus's text
// input behind it).
import { ElInputNumber } from 'element-plus';

export { ElInputNumber };

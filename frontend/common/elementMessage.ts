// Element Plus's message on its own, for loading it when the first message is shown: start-up
// need not evaluate it (nor the badge and sheets it brings).
import { ElMessage } from 'element-plus';

export { ElMessage };

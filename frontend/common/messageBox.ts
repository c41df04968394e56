// The message box, with its style sheets, kept out of the layout's own chunk: it is needed only
// once the user asks for something that wants a confirmation, so it loads on that first use.
import 'element-plus/es/components/message-box/style/css';

export { ElMessageBox } from 'element-plus';

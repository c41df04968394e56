// The message box, with its style sheets, kept out of the layout's own chunk: it is needed only
// once the user asks for something that wants a confirmation, so it loads on that first use.
// Its sheets come with the import below (unplugin-element-plus), so they load with it too.
import { useGlobalConfig } from 'element-plus';
import zhCn from 'element-plus/es/locale/lang/zh-cn';

export { ElMessageBox } from 'element-plus';

// A box opens outside the layout: it takes Element Plus's language from its global settings.
useGlobalConfig().value = { locale: zhCn };

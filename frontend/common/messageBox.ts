// The message box, with its style sheets, kept out of the layout's own chunk: it is needed only
// once the user asks for something that wants a confirmation, so it loads on that first use.
// Its sheets come with the import below (unplugin-element-plus), so they load with it too.
export { ElMessageBox } from 'element-plus';

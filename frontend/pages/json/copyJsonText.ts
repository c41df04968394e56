import { ElMessage } from 'element-plus';

/** Puts the value's JSON text on the system clipboard: compact, or indented by two spaces. */
export async function copyJsonText(value: unknown, compact: boolean): Promise<void> {
  try {
    await navigator.clipboard.writeText(compact ? JSON.stringify(value) : JSON.stringify(value, null, 2));
    ElMessage.success({ message: compact ? '压缩JSON已复制到剪贴板' : 'JSON已复制到剪贴板', duration: 3000 });
  } catch (error) {
    console.error('复制失败:', error);
    ElMessage.error('复制失败');
  }
}

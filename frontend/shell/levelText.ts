/** Parses a level file's text; the root must be an object. */
export function parseLevelText(text: string): Record<string, unknown> {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    throw new Error(`JSON文件格式错误: ${error instanceof Error ? error.message : String(error)}`);
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) {
    throw new Error('无效的 JSON 格式: 根节点必须是一个对象');
  }
  return parsed as Record<string, unknown>;
}

import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import { fileManager, parseLevel } from '../document/FileManager';
import { useMobileActions } from './useMobileActions';

beforeEach(() => {
  vi.spyOn(ElMessage, 'error').mockImplementation((() => undefined) as never);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => vi.restoreAllMocks());

describe('parseLevel', () => {
  it.each([
    ['[1]', '无效的 JSON 格式: 根节点必须是一个对象'],
    ['null', '无效的 JSON 格式: 根节点必须是一个对象'],
    ['{oops', /^JSON文件格式错误: /],
  ])('%s fails with %s', (text, failure) => {
    expect(() => parseLevel(text)).toThrow(failure);
  });

  it('gives the root object', () => {
    expect(parseLevel('{"LevelName":"a"}')).toEqual({ LevelName: 'a' });
  });
});

describe('useMobileActions', () => {
  it('starts one export for two quick clicks and reports "未知错误" for a failure without text', async () => {
    let finish: (value: boolean) => void = () => undefined;
    const saveAs = vi
      .spyOn(fileManager, 'saveAsNewFile')
      .mockImplementation(() => new Promise<boolean>((resolve) => (finish = resolve)));
    const closeDrawer = vi.fn();
    const { exportLevel, exporting } = useMobileActions(false, ref(null), closeDrawer);
    const first = exportLevel();
    await exportLevel();
    expect(saveAs).toHaveBeenCalledTimes(1);
    expect(exporting.value).toBe(true);
    finish(false);
    await first;
    expect(exporting.value).toBe(false);
    expect(closeDrawer).not.toHaveBeenCalled();

    saveAs.mockRejectedValueOnce('');
    await exportLevel();
    expect(ElMessage.error).toHaveBeenCalledWith('导出失败: 未知错误');
  });
});

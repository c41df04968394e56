import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { fileManager, parseLevel } from '../document/FileManager';
import { useTestResources } from '../testing/fixtureResources';
import { pickFile } from './pickFile';
import { useMobileActions } from './useMobileActions';

vi.mock('./pickFile', () => ({ pickFile: vi.fn() }));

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
    let finish: (value: string | null) => void = () => undefined;
    const saveAs = vi
      .spyOn(fileManager, 'saveAsNewFile')
      .mockImplementation(() => new Promise<string | null>((resolve) => (finish = resolve)));
    const closeDrawer = vi.fn();
    const { exportLevel, exporting } = useMobileActions(false, ref(null), closeDrawer);
    const first = exportLevel();
    await exportLevel();
    expect(saveAs).toHaveBeenCalledTimes(1);
    expect(exporting.value).toBe(true);
    finish(null);
    await first;
    expect(exporting.value).toBe(false);
    expect(closeDrawer).not.toHaveBeenCalled();

    saveAs.mockRejectedValueOnce('');
    await exportLevel();
    expect(ElMessage.error).toHaveBeenCalledWith('导出失败: 未知错误');
  });

  it('names the numbers of a level picked on Android that a double cannot hold', async () => {
    useTestResources();
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const alert = vi.spyOn(ElMessageBox, 'alert').mockResolvedValue('confirm' as never);
    vi.spyOn(ElMessage, 'success').mockImplementation((() => undefined) as never);
    vi.mocked(pickFile).mockResolvedValue(new File(['{"Map":"Egypt","Big":[1e400]}'], 'big.json'));
    const { importLevel } = useMobileActions(true, ref(document.createElement('input')), () => undefined);
    await importLevel();
    const text = '有 1 个数字超出可保存的精度或范围，保存时将被改写:\nBig[0] = 1e400';
    await vi.waitFor(() => expect(alert).toHaveBeenCalledWith(expect.objectContaining({ children: text }), '数字无法无损保存', expect.anything()));
    expect(contextManager.context).toMatchObject({ fileName: 'big.json', filePath: null, hasChanges: false });
    expect(contextManager.context.inexactNumbers).toEqual([{ filePath: null, count: 1, examples: [{ path: 'Big[0]', literal: '1e400' }] }]);
  });
});

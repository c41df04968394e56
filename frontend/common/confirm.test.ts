import { ElMessageBox } from 'element-plus';
import { flushPromises } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { VNode } from 'vue';
import { alertWarning, confirmWarning } from './confirm';

afterEach(() => vi.restoreAllMocks());

describe('confirmWarning', () => {
  it.each([
    ['confirmed', () => Promise.resolve('confirm'), true],
    ['cancelled', () => Promise.reject('cancel'), false],
    ['closed', () => Promise.reject('close'), false],
  ])('resolves whether the user %s', async (_case, answer, expected) => {
    vi.spyOn(ElMessageBox, 'confirm').mockImplementation(answer as never);
    expect(await confirmWarning('x', 't')).toBe(expected);
  });

  it('shows the text as text with its line breaks, and names and colours the buttons', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    await confirmWarning('第一行\n\n<b>第三行</b>', '标题', { confirm: '确定删除', danger: true });
    const [message, title, options] = confirm.mock.calls[0] as unknown as [VNode, string, Record<string, unknown>];
    expect(message.children).toBe('第一行\n\n<b>第三行</b>');
    expect(String((message.props as { style: string }).style)).toContain('pre-line');
    expect(title).toBe('标题');
    expect(options).toMatchObject({
      type: 'warning',
      confirmButtonText: '确定删除',
      cancelButtonText: '取消',
      confirmButtonClass: 'el-button--danger',
    });
    expect(options.dangerouslyUseHTMLString).toBeUndefined();
  });

  it("opens a box that speaks Chinese also for Element Plus's own texts", async () => {
    const answer = confirmWarning('x', 't');
    await vi.waitFor(() => expect(document.querySelector('.el-message-box__headerbtn')).not.toBeNull());
    expect(document.querySelector('.el-message-box__headerbtn')?.getAttribute('aria-label')).toBe('关闭此对话框');
    (document.querySelector('.el-message-box__btns .el-button') as HTMLElement).click();
    expect(await answer).toBe(false);
    await flushPromises();
  });
});

describe('alertWarning', () => {
  it.each([
    ['read', () => Promise.resolve('confirm')],
    ['closed', () => Promise.reject('close')],
  ])('shows the text as text with its line breaks and one named button, and resolves once %s', async (_case, answer) => {
    const alert = vi.spyOn(ElMessageBox, 'alert').mockImplementation(answer as never);
    await alertWarning('第一行\n<b>第二行</b>', '标题', '知道了');
    const [message, title, options] = alert.mock.calls[0] as unknown as [VNode, string, Record<string, unknown>];
    expect(message.children).toBe('第一行\n<b>第二行</b>');
    expect(String((message.props as { style: string }).style)).toContain('pre-line');
    expect(title).toBe('标题');
    expect(options).toEqual({ type: 'warning', confirmButtonText: '知道了' });
  });
});

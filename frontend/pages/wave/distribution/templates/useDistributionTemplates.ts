// The distribution templates: the list kept in the application-data folder, saving the pool and
// curve under a name (asking before overwriting), loading, renaming and deleting. The list is
// read anew on each showing of the wave page; every change waits until it has arrived, so that
// nothing is ever written that lacks the file's templates.
import { ElMessage } from 'element-plus';
import { ref, shallowRef } from 'vue';
import { confirmWarning } from '../../../../common/confirm';
import { notifyWarning, showError } from '../../../../common/feedback';
import { onShownAgain, showingRef } from '../../../../widgets/lifecycle/showingState';
import { invoke, invokeForJsonPieces } from '../../../../host/invoke';
import {
  createTemplate,
  droppedWarning,
  findByName,
  overwriteTemplate,
  renameProblem,
  replaceTemplate,
  savedContents,
  templateName,
  templateContents,
  templateList,
  wholeTemplate,
} from './distributionTemplates';
import type { ListedTemplate } from '../distributionTypes';
import { createTemplateStore, type TemplateStore } from './templateStore';
import type { DistributionPool } from '../useDistributionPool';

type ListChange = (list: ListedTemplate[]) => ListedTemplate[] | undefined;

export function useDistributionTemplates(state: DistributionPool, store: TemplateStore = createTemplateStore(invoke, invokeForJsonPieces)) {
  // A file of thousands of templates is held as it was read: only the list itself is watched, so
  // neither reading nor writing it walks every template through Vue's proxies. Templates are
  // plain data made by copying, never changed in place: every change below replaces the list
  // and the template it changes, whose kept text a save then writes anew.
  const templates = shallowRef<ListedTemplate[]>([]);
  const selectedId = showingRef<string | undefined>(() => undefined);
  const saveDialogOpen = showingRef(() => false);
  const saveName = showingRef(() => '');
  const saving = ref(false);
  const editingId = showingRef<string | undefined>(() => undefined);
  const editingName = showingRef(() => '');

  // The read of this showing, settled once its list is in `templates` (empty when it failed).
  let listRead: Promise<void> | undefined;
  onShownAgain(() => {
    listRead = undefined;
    templates.value = [];
  });

  async function readList(): Promise<ListedTemplate[]> {
    try {
      return templateList(await store.load());
    } catch (error) {
      showError('加载模板失败', error, { log: '从本地存储加载模板失败' });
      return [];
    }
  }

  /** Reads the list anew; a read begun before it (in an earlier showing) no longer lands. */
  function loadTemplates(): Promise<void> {
    const read: Promise<void> = readList().then((list) => {
      if (listRead === read) templates.value = list;
    });
    listRead = read;
    return read;
  }

  /** Reads the list unless this showing has read it or is reading it. */
  function readTemplates(): Promise<void> {
    return listRead ?? loadTemplates();
  }

  /** Settles once the list of the showing in progress is in `templates`. */
  async function listArrived(): Promise<void> {
    for (;;) {
      const read = readTemplates();
      await read;
      if (read === listRead) return;
    }
  }

  /**
   * Once the list has arrived, replaces it with what `change` makes of it (nothing to change:
   * undefined) and writes it whole; a failure is shown and the list stays as changed. Answers
   * whether it was written.
   */
  async function changeList(change: ListChange): Promise<boolean> {
    await listArrived();
    const changed = change(templates.value);
    if (!changed) return false;
    templates.value = changed;
    try {
      await store.save(changed);
      return true;
    } catch (error) {
      showError('保存模板失败', error, { log: '保存模板到本地存储失败' });
      return false;
    }
  }

  /**
   * Changes `template` as `change` says once the list has arrived; a template changed or removed
   * meanwhile (the list read anew holds another entry) is left as it is, and the user is told.
   */
  function changeTemplate(template: ListedTemplate, action: string, change: (list: ListedTemplate[]) => ListedTemplate[]): Promise<boolean> {
    return changeList((list) => {
      if (list.includes(template)) return change(list);
      ElMessage.error(`模板"${templateName(template)}"已被更改或删除，无法${action}`);
      return undefined;
    });
  }

  function openSaveDialog(): void {
    if (state.pool.value.length === 0) {
      ElMessage.error('僵尸池为空，无法保存模板');
      return;
    }
    saveName.value = '';
    saveDialogOpen.value = true;
  }

  async function saveTemplate(): Promise<void> {
    const name = saveName.value.trim();
    if (!name) {
      ElMessage.error('请输入模板名称');
      return;
    }
    if (saving.value) return;
    saving.value = true;
    try {
      await saveAs(name, savedContents(state.pool.value, state.curve.value));
    } finally {
      saving.value = false;
    }
  }

  /** Saves the pool and curve under `name` into the list once it has arrived, asking before overwriting. */
  async function saveAs(name: string, { pool, curve }: ReturnType<typeof savedContents>): Promise<void> {
    await listArrived();
    if (findByName(templates.value, name)) {
      const question = `模板名称"${name}"已存在，是否覆盖现有模板？\n\n注意：覆盖后原模板数据将无法恢复。`;
      if (!(await confirmWarning(question, '确认覆盖模板', { confirm: '覆盖' }))) return;
    }
    const written = await changeList((list) => {
      const existing = findByName(list, name);
      if (!existing) return [...list, createTemplate(list, name, pool, curve)];
      return replaceTemplate(list, existing, overwriteTemplate(wholeTemplate(existing), pool, curve));
    });
    saveDialogOpen.value = false;
    if (written) ElMessage.success(`模板"${name}"保存成功`);
  }

  async function chooseTemplate(id: string): Promise<void> {
    selectedId.value = id;
    const template = templates.value.find((each) => each.id === id);
    if (!template) {
      selectedId.value = undefined;
      ElMessage.error('模板不存在');
      return;
    }
    if (state.pool.value.length > 0 && state.modified.value) {
      const question = '当前配置可能有未保存的修改，加载模板将覆盖当前配置。\n\n确定要继续吗？';
      if (!(await confirmWarning(question, '确认加载模板'))) {
        selectedId.value = undefined;
        return;
      }
    }
    const contents = templateContents(wholeTemplate(template));
    state.replaceAll(contents.pool, contents.curve);
    selectedId.value = undefined;
    ElMessage.success(`已加载模板"${template.name}"`);
    notifyWarning(droppedWarning(contents));
  }

  function startRename(template: ListedTemplate): void {
    editingId.value = template.id;
    editingName.value = templateName(template);
  }

  function cancelRename(): void {
    editingId.value = undefined;
  }

  /** Enter and leaving the field both commit; the first one closes the field. */
  async function commitRename(): Promise<void> {
    const template = templates.value.find((each) => each.id === editingId.value);
    editingId.value = undefined;
    if (!template) return;
    const problem = renameProblem(templates.value, template, editingName.value);
    if (problem === 'unchanged') return;
    if (problem) {
      ElMessage.error(problem);
      return;
    }
    const renamed = { ...wholeTemplate(template), name: editingName.value.trim() };
    if (await changeTemplate(template, '重命名', (list) => replaceTemplate(list, template, renamed))) {
      ElMessage.success('模板名称已更新');
    }
  }

  async function deleteTemplate(template: ListedTemplate): Promise<void> {
    const question = `确定要删除模板"${template.name}"吗？\n\n删除后无法恢复。`;
    if (!(await confirmWarning(question, '确认删除'))) return;
    if (selectedId.value === template.id) selectedId.value = undefined;
    if (await changeTemplate(template, '删除', (list) => list.filter((each) => each !== template))) {
      ElMessage.success(`模板"${template.name}"已删除`);
    }
  }

  return {
    templates,
    selectedId,
    saveDialogOpen,
    saveName,
    saving,
    editingId,
    editingName,
    loadTemplates,
    readTemplates,
    openSaveDialog,
    saveTemplate,
    chooseTemplate,
    startRename,
    cancelRename,
    commitRename,
    deleteTemplate,
  };
}

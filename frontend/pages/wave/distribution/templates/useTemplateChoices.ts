// The entries of the template select: those whose name holds the typed text, one page at a time,
// so that a file of thousands of templates opens the select as quickly as a handful.
import { computed, ref, type Ref } from 'vue';
import { usePagedList } from '../../../../widgets/lists/usePagedList';
import { templatesMatching } from './distributionTemplates';
import type { ListedTemplate } from '../distributionTypes';

export function useTemplateChoices(templates: Readonly<Ref<ListedTemplate[]>>) {
  const query = ref('');
  const matching = computed(() => templatesMatching(templates.value, query.value));
  const pages = usePagedList(() => matching.value);

  function filter(typed: string): void {
    query.value = typed;
    pages.page.value = 1;
  }

  return { pages, filter };
}

// Every text of the template object editor, for events (the default) and trigger conditions.

export interface TemplateEditorTexts {
  title: string;
  presetModeLabel: string;
  manualModeLabel: string;
  typeLabel: string;
  typePlaceholder: string;
  nameLabel: string;
  namePlaceholder: string;
  dataLabel: string;
  dataPlaceholder: string;
  textPlaceholder: string;
  selectPlaceholder: string;
  saveLabel: string;
  cancelLabel: string;
  invalidNameMessage: string;
  invalidDataJsonMessage: string;
  invalidDataTypeMessage: string;
  selectRequiredSingleMessage: (label: string) => string;
  selectRequiredPoolMessage: (label: string) => string;
  numericRequiredMessage: (label: string) => string;
  attributesDialogTitle: string;
}

const SHARED_TEXTS = {
  presetModeLabel: '预设模式',
  manualModeLabel: '手动编辑',
  textPlaceholder: '请输入文本内容',
  selectPlaceholder: '请选择',
  saveLabel: '保存',
  cancelLabel: '取消',
  invalidDataJsonMessage: '参数必须是有效的JSON格式',
  invalidDataTypeMessage: '参数必须是一个合法的JSON对象，例如: {"key": "value"}',
  selectRequiredSingleMessage: (label: string) => `请为 "${label}" 选择一个选项`,
  selectRequiredPoolMessage: (label: string) => `请为 "${label}" 选择至少一个选项`,
  numericRequiredMessage: (label: string) => `请填写 "${label}"`,
  attributesDialogTitle: '编辑属性覆盖',
};

export const EVENT_EDITOR_TEXTS: Readonly<TemplateEditorTexts> = {
  ...SHARED_TEXTS,
  title: '编辑事件',
  typeLabel: '事件类型',
  typePlaceholder: '选择事件类型',
  nameLabel: '事件名称',
  namePlaceholder: '请输入事件名称',
  dataLabel: '事件参数',
  dataPlaceholder: '请输入事件参数JSON，例如: { "key": "value" }',
  invalidNameMessage: '请输入事件名称',
};

export const TRIGGER_EDITOR_TEXTS: Readonly<TemplateEditorTexts> = {
  ...SHARED_TEXTS,
  title: '编辑触发条件',
  typeLabel: '触发条件',
  typePlaceholder: '选择触发条件',
  nameLabel: '条件名称',
  namePlaceholder: '请输入触发条件名称',
  dataLabel: '条件参数',
  dataPlaceholder: '请输入触发条件参数JSON，例如: { "key": "value" }',
  invalidNameMessage: '请输入触发条件名称',
};

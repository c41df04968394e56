import { createApp, h, ref } from 'vue';
import { ElButton } from 'element-plus';
import 'element-plus/es/components/button/style/css';
import { invoke } from './host/invoke';

// Placeholder page until the application shell lands: proves the bridge end to end.
const platform = ref('…');
invoke<string>('get_platform').then(
  (answer) => (platform.value = answer),
  () => (platform.value = 'web'),
);

createApp({
  render: () =>
    h('div', { id: 'placeholder' }, [
      h('p', { id: 'platform' }, `平台: ${platform.value}`),
      h(ElButton, { type: 'primary' }, () => 'Vorla关卡构建器'),
    ]),
}).mount('#app');

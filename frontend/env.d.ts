/// <reference types="vite/client" />
declare module '*.vue' {
  import type { DefineComponent } from 'vue';
  const component: DefineComponent<object, object, unknown>;
  export default component;
}

/** The program's version from the build: major, minor, patch, build number. */
declare const __APP_VERSION__: readonly number[];

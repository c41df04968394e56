// Where things are on screen: the selectors of both layouts, named once so that a change of
// markup is mended here and not in every test.

/** Present once a layout has finished mounting (its shortcuts work, its checks have run). */
export const READY = '[data-ready="true"]';

/** A page by its key ("basic", "wave", …): the layout puts data-page on the page it shows. */
export const page = (key) => `[data-page="${key}"]`;

/** The entry that shows the page `key`: a side-menu item (desktop) or a drawer tile (mobile). */
export const pageLink = (key) => `[data-page-link="${key}"]`;

/** The desktop layout. */
export const desktop = {
  root: '.app-root',
  fileTitle: '.file-title',
  openButton: '.open-button .el-button-group > .el-button:first-child',
  openArrow: '.open-button .el-dropdown__caret-button',
  recentFilesMenu: '.recent-files-menu',
  recentFileItem: '.recent-file-item',
  saveButton: '.save-button',
  saveAsButton: '.save-as-button',
  sideBar: '.side-bar',
  about: '.about-control',
  snapshotSave: '.snapshot-save',
  snapshotRestore: '.snapshot-restore',
};

/** The mobile layout (?mobile=1). */
export const mobile = {
  root: '.mobile-root',
  drawerButton: '.edge-button',
  drawer: '.drawer',
  drawerBackdrop: '.drawer-backdrop',
  tile: '.tile',
  versionPill: '.version-pill',
};

/** Element Plus's own pieces that every page shares. */
export const elementPlus = {
  message: '.el-message',
  messageBox: '.el-message-box',
  messageBoxTitle: '.el-message-box__title',
  messageBoxButton: '.el-message-box__btns button',
};

// Element Plus's colour and size variables; each component brings its own sheet along with its import.
import 'element-plus/theme-chalk/base.css';
// Both layouts: one font list, Element Plus pieces drawn without compositing layers, and dialogs
// that never run past the screen.
import './shell/appFont.css';
import './shell/compositingLayers.css';
import './shell/dialogWidth.css';
import { bootstrap } from './shell/bootstrap';

void bootstrap();

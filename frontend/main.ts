// Element Plus's colour and size variables; each component brings its own sheet along with its import.
import 'element-plus/theme-chalk/base.css';
// Both layouts: one font list, and Element Plus pieces drawn without compositing layers.
import './shell/appFont.css';
import './shell/compositingLayers.css';
import { bootstrap } from './shell/bootstrap';

void bootstrap();

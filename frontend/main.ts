// Element Plus's colour and size variables; each component brings its own sheet along with its import.
import 'element-plus/theme-chalk/base.css';
// Both layouts: one font list, and fields drawn without a compositing layer each.
import './shell/appFont.css';
import './shell/fieldLayers.css';
import { bootstrap } from './shell/bootstrap';

void bootstrap();

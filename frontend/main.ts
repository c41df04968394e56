// Element Plus's colour and size variables; each component brings its own sheet along with its import.
import 'element-plus/theme-chalk/base.css';
// Fields drawn without a compositing layer each, in both layouts.
import './shell/fieldLayers.css';
import { bootstrap } from './shell/bootstrap';

void bootstrap();

import 'element-plus/dist/index.css';
import { bootstrap } from './shell/bootstrap';

void bootstrap();

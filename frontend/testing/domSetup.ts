import { elementMessage } from '../common/message';
import { realNumberInput, realOptionSelect } from '../widgets/standIns/realControls';
// Test set-up: happy-dom turns an element into its outer HTML when it is converted to a string,
// where a browser gives "[object HTMLDivElement]". The popper behind every Element Plus select
// and tooltip converts elements to strings while it places itself, and serialising the whole
// page each time made a page test take seconds. Tests in the node environment have no DOM.
if (typeof Element !== 'undefined') {
  Element.prototype.toString = function toString(this: Element): string {
    return `[object ${this.constructor.name}]`;
  };
}

// The program loads the real option select, number input and message when first needed; tests
// have them from the start, so one reached in a test turns real at once, and a message shows at
// once, as in the program once its code is in.
if (typeof Element !== 'undefined') await Promise.all([realOptionSelect.load(), realNumberInput.load(), elementMessage.load()]);

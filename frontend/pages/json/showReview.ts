import { ElMessage } from 'element-plus';
import type { PlainObject } from '../../document/plainData';
import { runReviewRules } from './reviewRules';

/** Class of the review's messages, whose texts may hold a line break (see JsonPreviewPage). */
export const REVIEW_MESSAGE_CLASS = 'json-review-message';

/** Reviews the level and shows every item of the answer as its own message. */
export function showReview(level: PlainObject): void {
  for (const item of runReviewRules(level)) {
    ElMessage({
      message: item.message,
      type: item.type,
      showClose: true,
      duration: item.type === 'error' ? 5000 : 3000,
      customClass: REVIEW_MESSAGE_CLASS,
    });
  }
}

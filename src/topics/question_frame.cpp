/*
 * Tries two question forms in order and answers at most once, for the first asked.
 */
#include "topics/question_frame.h"

void answerFirstForm(ConversationState& s, const QuestionForm& first, const QuestionForm& second) {
  for (const QuestionForm* form : {&first, &second}) {
    if (form->asked) {
      answerEchoing(s, +5, form->pool, kFrameEcho);
      return;
    }
  }
}

#include "game/widgets/ConfirmBox.h"

#include "engine/core/Object.h"
#include "game/widgets/MessageBox.h"

void ConfirmBox::start() {
  showDialogTexts(*object(), TextTitle, _textTitle, TextMain, _textMain);
}

void ConfirmBox::PushClose() {
  // A copy: the callback may replace itself while it runs.
  if (EndCallback cb = endCallback) cb(false);
}

void ConfirmBox::PushDecision() {
  if (EndCallback cb = endCallback) cb(true);
}

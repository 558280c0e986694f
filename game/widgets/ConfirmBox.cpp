#include "game/widgets/ConfirmBox.h"

#include "engine/core/Object.h"
#include "game/widgets/MessageBox.h"

void ConfirmBox::start() {
  showDialogTexts(*object(), textTitle, titleLabel, textMain, mainLabel);
}

void ConfirmBox::pushClose() {
  // A copy: the callback may replace itself while it runs.
  if (EndCallback cb = endCallback) cb(false);
}

void ConfirmBox::pushDecision() {
  if (EndCallback cb = endCallback) cb(true);
}

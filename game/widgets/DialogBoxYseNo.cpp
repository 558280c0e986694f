#include "game/widgets/DialogBoxYseNo.h"

#include "engine/core/Object.h"
#include "game/widgets/DialogBoxYse.h"

void DialogBoxYseNo::start() {
  showDialogTexts(*object(), TextTitle, _textTitle, TextMain, _textMain);
}

void DialogBoxYseNo::PushClose() {
  // A copy: the callback may replace itself while it runs.
  if (EndCallback cb = endCallback) cb(false);
}

void DialogBoxYseNo::PushDecision() {
  if (EndCallback cb = endCallback) cb(true);
}

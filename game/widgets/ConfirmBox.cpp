/*
 * Hands the two buttons' answers to the creator's callback, and can build the box from the second
 * shared template.
 */
#include "game/widgets/ConfirmBox.h"

#include "engine/core/Object.h"
#include "game/data/CommonFunction.h"
#include "game/widgets/MessageBox.h"

ConfirmBox* ConfirmBox::openUnder(eng::Object& parent, std::string text, EndCallback callback) {
  CommonFunction* common = CommonFunction::instance();
  if (!common || common->dialogBox.size() < 2 || !common->dialogBox[1]) return nullptr;
  auto* box = cloneDialog(*common->dialogBox[1], parent)->getComponent<ConfirmBox>();
  if (!box) return nullptr;
  // start() copies textMain to the label, so it has to be set before that runs.
  box->textMain = std::move(text);
  box->endCallback = std::move(callback);
  return box;
}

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

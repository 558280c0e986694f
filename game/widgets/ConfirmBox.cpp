#include "game/widgets/ConfirmBox.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/data/CommonFunction.h"
#include "game/widgets/MessageBox.h"

ConfirmBox* ConfirmBox::openUnder(eng::Object& parent, std::string text, EndCallback callback) {
  CommonFunction* common = CommonFunction::instance();
  if (!common || common->dialogBox.size() < 2 || !common->dialogBox[1]) return nullptr;
  eng::Object* dialog = parent.runtime().instantiate(*common->dialogBox[1], &parent, false);
  dialog->setLocalScale({1, 1, 1});
  if (auto* layer = dialog->getComponent<eng::Canvas>()) {
    int ours = 0;
    for (eng::Object* o = &parent; o; o = o->parent())
      if (auto* c = o->getComponent<eng::Canvas>(); c && (c->overrideSorting || !o->parent()))
        ours = std::max(ours, c->sortingOrder);
    layer->sortingOrder = std::max(layer->sortingOrder, ours + 1);
  }
  auto* box = dialog->getComponent<ConfirmBox>();
  if (!box) return nullptr;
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

/*
 * Clones dialog templates, fills in their labels on the first frame and destroys the box when its
 * button is pushed.
 */
#include "game/widgets/MessageBox.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/names/StartupNames.h"

namespace {
eng::Label* labelAt(eng::Object& dialog, const char* path) {
  eng::Object* o = dialog.find(path);
  return o ? o->getComponent<eng::Label>() : nullptr;
}
}  // namespace

eng::Object* cloneDialog(const eng::Object& tmpl, eng::Object& parent) {
  eng::Object* dialog = parent.runtime().instantiate(tmpl, &parent, false);
  dialog->setLocalScale({1, 1, 1});
  if (auto* layer = dialog->getComponent<eng::Canvas>()) {
    int ours = 0;
    // Canvases that neither override sorting nor sit on the topmost object are passed over. If the
    // highest order found is 60, a template at 10 is lifted to 61, while one at 100 keeps 100.
    for (eng::Object* o = &parent; o; o = o->parent())
      if (auto* c = o->getComponent<eng::Canvas>(); c && (c->overrideSorting || !o->parent()))
        ours = std::max(ours, c->sortingOrder);
    layer->sortingOrder = std::max(layer->sortingOrder, ours + 1);
  }
  return dialog;
}

void showDialogTexts(eng::Object& dialog, const std::optional<std::string>& title,
                     eng::Ref<eng::Label>& titleLabel, const std::optional<std::string>& main,
                     eng::Ref<eng::Label>& mainLabel) {
  // Both refs are set even when no text is, and are null if the path or its label is missing; that
  // text is then dropped.
  mainLabel = labelAt(dialog, names::startup::kDialogTextPath);
  titleLabel = labelAt(dialog, names::startup::kDialogTitlePath);
  if (main && mainLabel) mainLabel->text = *main;
  if (title && titleLabel) titleLabel->text = *title;
}

void MessageBox::start() {
  showDialogTexts(*object(), textTitle, titleLabel, textMain, mainLabel);
}

void MessageBox::pushClose() {
  object()->destroy();
}

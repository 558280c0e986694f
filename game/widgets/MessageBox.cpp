#include "game/widgets/MessageBox.h"

#include "engine/core/Object.h"
#include "game/names/StartupNames.h"

namespace {
eng::Label* labelAt(eng::Object& dialog, const char* path) {
  eng::Object* o = dialog.find(path);
  return o ? o->getComponent<eng::Label>() : nullptr;
}
}  // namespace

void showDialogTexts(eng::Object& dialog, const std::optional<std::string>& title,
                     eng::Ref<eng::Label>& titleLabel, const std::optional<std::string>& main,
                     eng::Ref<eng::Label>& mainLabel) {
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

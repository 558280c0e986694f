#pragma once
// The message box: a title, a text and one close button. A screen clones the template, sets
// the texts and attaches it; the texts show on the clone's first frame.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class MessageBox : public eng::ComponentT<MessageBox> {
 public:
  // Unset texts leave the labels as laid out. Set them before the first frame.
  std::optional<std::string> textTitle;
  eng::Ref<eng::Label> titleLabel;  // "ImageDialog/TiletText"
  std::optional<std::string> textMain;
  eng::Ref<eng::Label> mainLabel;  // "ImageDialog/Text"

  void start() override;
  // The close button: the dialog goes away.
  void pushClose();
};

// Both dialog kinds, on their first frame: finds the labels "ImageDialog/Text" and
// "ImageDialog/TiletText" below the dialog and writes the texts that are set.
// Clones a dialog template under `parent` at scale 1, its layer lifted above every layer of
// the parent's screen, so that the screen neither covers the dialog nor takes its taps.
eng::Object* cloneDialog(const eng::Object& tmpl, eng::Object& parent);

void showDialogTexts(eng::Object& dialog, const std::optional<std::string>& title,
                     eng::Ref<eng::Label>& titleLabel, const std::optional<std::string>& main,
                     eng::Ref<eng::Label>& mainLabel);

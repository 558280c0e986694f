#pragma once
// The confirmation box: a title, a text, a close and a decision button. It never closes itself:
// the creator's callback gets the answer and destroys the dialog.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace eng {
class Object;
}

class ConfirmBox : public eng::ComponentT<ConfirmBox> {
 public:
  // True for the decision button, false for the close button.
  using EndCallback = std::function<void(bool accepted)>;

  // Clones the yes/no template under `parent` at scale 1, drawn above the parent's own layer
  // (a screen may draw above the dialogs' layer), with its text and callback. Null when there
  // is no template.
  static ConfirmBox* openUnder(eng::Object& parent, std::string text, EndCallback callback);

  EndCallback endCallback;  // set by the creator before the player can press a button
  std::optional<std::string> textTitle;
  eng::Ref<eng::Label> titleLabel;
  std::optional<std::string> textMain;
  eng::Ref<eng::Label> mainLabel;

  void start() override;
  void pushClose();
  void pushDecision();
};

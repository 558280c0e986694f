#pragma once
// The confirmation box: a title, a text, a close and a decision button. It never closes itself:
// the creator's callback gets the answer and destroys the dialog.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class ConfirmBox : public eng::ComponentT<ConfirmBox> {
 public:
  // True for the decision button, false for the close button.
  using EndCallback = std::function<void(bool accepted)>;

  EndCallback endCallback;  // set by the creator before the player can press a button
  std::optional<std::string> textTitle;
  eng::Ref<eng::Label> titleLabel;
  std::optional<std::string> textMain;
  eng::Ref<eng::Label> mainLabel;

  void start() override;
  void pushClose();
  void pushDecision();
};

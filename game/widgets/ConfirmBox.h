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
  using EndCallback = std::function<void(bool inbCancel)>;

  EndCallback endCallback;  // set by the creator before the player can press a button
  std::optional<std::string> TextTitle;
  eng::Ref<eng::Label> _textTitle;
  std::optional<std::string> TextMain;
  eng::Ref<eng::Label> _textMain;

  void start() override;
  void PushClose();
  void PushDecision();
};

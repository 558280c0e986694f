#pragma once
// The Back key on the shop floor with nothing open asks whether to quit; 「はい」 ends the game,
// which first settles and saves what the floor holds. Dialogs and screens over the floor take
// the key first (their close buttons).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class ShopFloor;

class QuitOnBack : public eng::ComponentT<QuitOnBack>, public eng::IBackHandler {
 public:
  // The floor whose dialogs must all be closed (set in the scene).
  eng::Ref<ShopFloor> floor;

  bool onBack() override;
  // The question is on screen.
  bool asking() const { return bool(question_); }

 private:
  eng::ObjectRef question_;
};

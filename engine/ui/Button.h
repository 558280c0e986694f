#pragma once
// A control that fires its click event when pressed and released over it while interactable.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Button : public ComponentT<Button>, public IPointerClickHandler {
 public:
  bool interactable = true;
  Event onClick;
  void onPointerClick(PointerEventData& e) override;
};

}  // namespace eng

#pragma once
// The Back key (Escape, a phone's Back) presses this button, as a tap would: only while a finger
// could press it now (its dialog is on screen and nothing covers it) and it is interactable.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class BackKey : public eng::ComponentT<BackKey>, public eng::IBackHandler {
 public:
  bool onBack() override;
};

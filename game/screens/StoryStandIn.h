#pragma once
// Stands in for the story scene until it is written: shows which story would play and, on a
// tap, does what the end of a story does — a stage story started from the shop floor opens
// the next stage with the succubi and adventurers that join on it, everything is saved, and
// the game goes back to where the story was started from.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class StoryStandIn : public eng::ComponentT<StoryStandIn> {
 public:
  eng::Ref<eng::Label> TitleText;
  eng::Ref<eng::Label> LineText;

  void awake() override;
  // The tap anywhere on the screen.
  void ToNextConversation();

 private:
  void _stageReleasing();
  bool done_ = false;
};

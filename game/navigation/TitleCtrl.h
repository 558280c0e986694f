#pragma once
// The title screen's controller: title music, the loading picture for the first second, and
// the start action that fades to black and opens the shop floor.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class TitleCtrl : public eng::ComponentT<TitleCtrl> {
 public:
  eng::ObjectRef loadingObj;  // "LoadingCanvas", the cover
  eng::ObjectRef loading;     // "Loading", the picture over the title at first

  void awake() override;
  void start() override;
  // The start action (button or tap area).
  void sceneChange();

 private:
  eng::Routine loadOpen(float seconds);
  eng::Routine load();
};

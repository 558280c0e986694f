#pragma once
// The map screen's controller: its music, and the way back to the shop floor.
#include "engine/core/Component.h"

class MapCtrl : public eng::ComponentT<MapCtrl> {
 public:
  void start() override;
  // The back button.
  void buttonRemoveScene();
};

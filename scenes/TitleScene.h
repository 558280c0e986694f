#pragma once
#include "engine/core/Scene.h"

namespace scenes {
// The title screen: artwork, logo, the tap-to-start area, the 1 s loading picture and the
// loading cover.
void buildTitleScene(eng::Scene& s);
}  // namespace scenes

#pragma once
#include "engine/core/Runtime.h"
#include "game/data/StartupSettings.h"

namespace scenes {
// The start-up scene: the Startup object with the managers below it. Reads the authored
// tables (MasterDataError on a broken one).
void buildStartupScene(eng::Runtime& rt, eng::Scene& s, const StartupSettings& settings);
}  // namespace scenes

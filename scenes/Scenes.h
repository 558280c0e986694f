#pragma once
// Registers every scene of the game with the runtime.
#include "engine/core/Runtime.h"
#include "game/data/StartupSettings.h"

namespace scenes {

// The scene the app loads first.
inline constexpr const char* kStartupScene = "startup";

// The runtime must have its preferences store and resources set before the start-up scene
// loads; that load reads the authored tables and throws MasterDataError on a broken one.
void registerAll(eng::Runtime& rt, const StartupSettings& settings);

}  // namespace scenes

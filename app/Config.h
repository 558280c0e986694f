#pragma once
// The --config file: the start-up switches, in TOML.
//
//   StartSceneType = "title"
//   ServiceSkip = false
//   AdID = "…"
//
// A problem with the file never stops the game: each one gets one warning line naming the file
// (and the line and key), and the value it concerns keeps its default.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "game/data/StartupSettings.h"

namespace app {

StartupSettings loadConfig(const std::filesystem::path& file, std::ostream& warnings);
// fileLabel names the source in warnings.
StartupSettings parseConfig(std::string_view toml, const std::string& fileLabel,
                            std::ostream& warnings);

}  // namespace app

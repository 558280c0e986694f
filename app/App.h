#pragma once
// The app: the save's folder, the runtime, start-up, and the loop: a window with sound on the
// real clock, or --headless with neither; a script runs on the fake clock either way (in the
// window, each frame is shown).
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "app/Autoplay.h"
#include "app/CommandLine.h"

namespace app {

// Reads an environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

// --data-dir, else $XDG_DATA_HOME/succubus-cafe (when absolute), else
// $HOME/.local/share/succubus-cafe; nullopt when none of them is set.
std::optional<std::filesystem::path> dataDirectory(const Options& options, const EnvLookup& env);

// $SUCCUBUS_ASSETS when set, else the repository's assets/ folder this build was made from.
std::filesystem::path assetRoot(const EnvLookup& env);

// Runs the game as the options say; returns the process's exit code: 0 when done (the script's
// end, quit, the window closed, or SIGINT/SIGTERM in the real-time loop), 1 on a failure (one
// line on err: no window, no font, a failing script line …), 2 for a script that cannot be read
// or has a malformed line.
int run(const Options& options, std::ostream& out, std::ostream& err);
// The same; with --autoplay the run plays as `autoplay` says (its frame hook is the app's own in
// a window). Exits 0 once the stage is reached or the window is closed, 1 when stuck.
int run(const Options& options, std::ostream& out, std::ostream& err,
        const AutoplayOptions& autoplay);

}  // namespace app

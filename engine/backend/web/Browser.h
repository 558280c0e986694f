#pragma once
// The browser around the game (the web build only): the main loop driven by the page's
// animation frames, the page's visibility, the save's copy in IndexedDB, the asset packs the
// page fetches per scene, and whether the device is online. The page's side is web/game.js.
#include <functional>
#include <string>
#include <string_view>

namespace eng::web {

// Runs frame() once per animation frame until it returns false. Never returns: the browser
// owns the loop from here on, and the caller's stack stays as it is (nothing on it is freed).
[[noreturn]] void runMainLoop(std::function<bool()> frame);

// Calls onChange(true) as the page is hidden (another tab, the home screen, the phone locked)
// and onChange(false) as it is shown again; both while it happens, not at the next frame.
void onVisibilityChange(std::function<void(bool hidden)> onChange);

// Copies the save's folder to IndexedDB now; a copy asked for while one runs follows it.
void persistSave();

// True once every asset pack the scene needs is unpacked; the first ask starts the downloads.
// A scene the page's pack list does not name needs none.
bool sceneAssetsReady(std::string_view scene);

// The browser's navigator.onLine.
bool browserOnline();

// Tells the page that the first frame is on screen, so that its loading bar goes.
void firstFrameShown();

// What the page's Module.succubus.probe(path, property) answers: the browser test reads the
// game's objects through it, as an automation script's `print` does.
using Probe = std::function<std::string(const std::string& path, const std::string& property)>;
void exposeProbe(Probe probe);

}  // namespace eng::web

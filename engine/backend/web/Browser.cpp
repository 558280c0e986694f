#include "engine/backend/web/Browser.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

// The page's half (web/game.js) lives on Module.succubus.
// clang-format off
EM_JS(void, jsPersistSave, (), { Module.succubus.persistSave(); });
EM_JS(int, jsSceneReady, (const char* scene), {
  return Module.succubus.sceneReady(UTF8ToString(scene)) ? 1 : 0;
});
EM_JS(int, jsOnline, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, jsFirstFrame, (), { Module.succubus.firstFrame(); });
// clang-format on

// Library.js: keeps the JavaScript helpers SDL's audio needs.
extern "C" void succubus_keep_sdl_helpers();

namespace eng::web {

namespace {

std::function<bool()>& loopFrame() {
  static std::function<bool()> frame;
  return frame;
}

std::function<void(bool)>& visibilityHandler() {
  static std::function<void(bool)> handler;
  return handler;
}

Probe& probeHandler() {
  static Probe probe;
  return probe;
}

void runOneFrame() {
  // Nothing may escape into the browser's animation frame, where it would be a bare number.
  try {
    if (!loopFrame()()) emscripten_cancel_main_loop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    emscripten_cancel_main_loop();
  }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (visibilityHandler()) visibilityHandler()(e->hidden != 0);
  return EM_FALSE;
}

}  // namespace

void runMainLoop(std::function<bool()> frame) {
  succubus_keep_sdl_helpers();
  loopFrame() = std::move(frame);
  // 0 fps: the browser's animation frames set the pace.
  emscripten_set_main_loop(runOneFrame, 0, 1);
  __builtin_unreachable();
}

void onVisibilityChange(std::function<void(bool hidden)> onChange) {
  visibilityHandler() = std::move(onChange);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}

void persistSave() {
  jsPersistSave();
}

bool sceneAssetsReady(std::string_view scene) {
  return jsSceneReady(std::string(scene).c_str()) != 0;
}

bool browserOnline() {
  return jsOnline() != 0;
}

void firstFrameShown() {
  jsFirstFrame();
}

void exposeProbe(Probe probe) {
  probeHandler() = std::move(probe);
}

}  // namespace eng::web

// The answer stays valid until the next call; the page copies it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* succubus_probe(const char* path, const char* property) {
  static std::string answer;
  answer = eng::web::probeHandler() ? eng::web::probeHandler()(path, property) : "error: no game";
  return answer.c_str();
}

#include "scenes/MainGameScene.h"

#include "engine/core/Object.h"
#include "scenes/Widgets.h"

namespace scenes {

void buildMainGameScene(eng::Scene& s) {
  eng::Object* canvas = canvasRoot(s, "MainCanvas");
  eng::Object* ctrl = canvas->createChild("MainCtrl");
  ctrl->setSize(kCanvasSize);
  image(ctrl, "MainField", "Sprites/Shop/FloorPlaceholder", kCanvasSize);
  // Until the tables and the staff move in, the hall says what it is waiting for.
  label(ctrl, "OpeningSoon", "ただいま開店準備中です", {900, 120}, {0, 120}, 64)->outline =
      kOutlinePurple;

  loadingCover(s, "LoadingCanvas");
}

}  // namespace scenes

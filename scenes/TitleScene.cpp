#include "scenes/TitleScene.h"

#include "engine/core/Object.h"

namespace scenes {

void buildTitleScene(eng::Scene& s) {
  eng::Object* canvas = s.createRoot("TitleCanvas");
  canvas->setSize({1080, 1920});
  canvas->setLocalPosition({540, 960, 0});
}

}  // namespace scenes

/*
 * Makes the canvas root and back button for the menu screens that call it. A builder takes the
 * root first, hangs its parts on it, then binds its controller's method to the returned button.
 */
#include "scenes/MenuScenes.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/names/MenuNames.h"
#include "scenes/Widgets.h"

namespace scenes {

eng::Object* menuRoot(eng::Scene& s, SceneType type) {
  return canvasRoot(s, names::menu::kCanvasPrefix + std::string(sceneName(type)),
                    kMenuSortingOrder);
}

eng::Button* menuBackButton(eng::Object* root) {
  eng::Button* back = closeButton(root, names::menu::kBackButton, "Sprites/UI/ButtonBack",
                                  {220, 110}, {-380, -820}, "もどる", 40);
  clearOfArrow(back);
  return back;
}

}  // namespace scenes

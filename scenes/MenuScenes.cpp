#include "scenes/MenuScenes.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/names/MenuNames.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

const char* titleOf(SceneType type) {
  switch (type) {
    case SceneType::enhancement:
      return "強化";
    case SceneType::picture_book:
      return "図鑑";
    default:
      return "";
  }
}

}  // namespace

eng::Object* menuRoot(eng::Scene& s, SceneType type) {
  return canvasRoot(s, names::menu::kCanvasPrefix + std::string(sceneName(type)),
                    kMenuSortingOrder);
}

eng::Button* menuBackButton(eng::Object* root) {
  eng::Button* back = button(root, names::menu::kBackButton, "Sprites/UI/ButtonBack", {220, 110},
                             {-380, -820}, "もどる", 40, ButtonDown::SE::CLOSE_SE);
  clearOfArrow(back);
  return back;
}

void buildMenuPlaceholder(eng::Scene& s, SceneType type) {
  const std::string scene(sceneName(type));
  eng::Object* root = menuRoot(s, type);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(root, "Background", "Sprites/UI/MenuBackground", kCanvasSize);

  eng::Object* panel =
      image(root, "Panel", "Sprites/UI/DialogPanel", {920, 680}, {0, 80})->object();
  eng::Label* title = label(panel, "TitleText", titleOf(type), {820, 100}, {0, 280}, 60);
  title->bold = true;
  title->outline = kOutlinePurple;
  label(panel, "PreparingText", "ただいま準備中です", {800, 300}, {0, 35}, 54, kInkBrown)->bold =
      true;

  menuBackButton(root)->onClick.add([scene] {
    if (CommonFunction* common = CommonFunction::instance()) common->buttonRemoveScene(scene);
  });
}

}  // namespace scenes

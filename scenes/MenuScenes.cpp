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
    case SceneType::unit_organization:
      return "編成";
    case SceneType::map:
      return "マップ";
    case SceneType::option:
      return "設定";
    default:
      return "";
  }
}

}  // namespace

void buildMenuPlaceholder(eng::Scene& s, SceneType type) {
  const std::string scene(sceneName(type));
  // Named after the screen, not "MainCanvas": the floor's return looks for that name.
  eng::Object* root = canvasRoot(s, names::menu::kCanvasPrefix + scene, kMenuSortingOrder);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(root, "Background", "Sprites/UI/MenuBackground", kCanvasSize);

  eng::Object* panel =
      image(root, "Panel", "Sprites/UI/DialogPanel", {920, 680}, {0, 80})->object();
  eng::Label* title = label(panel, "TitleText", titleOf(type), {820, 100}, {0, 280}, 60);
  title->bold = true;
  title->outline = kOutlinePurple;
  label(panel, "PreparingText", "ただいま準備中です", {800, 300}, {0, 35}, 54, kInkBrown)->bold =
      true;

  eng::Button* back = closeButton(root, names::menu::kBackButton, "Sprites/UI/ButtonBack",
                                  {220, 110}, {-380, -820}, "もどる", 40);
  clearOfArrow(back);
  back->onClick.add([scene] {
    if (CommonFunction* common = CommonFunction::instance()) common->buttonRemoveScene(scene);
  });
}

}  // namespace scenes

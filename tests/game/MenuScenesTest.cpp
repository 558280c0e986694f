// The screens the side menu opens over the shop floor: each covers the floor, and its back
// button brings the floor back to life.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "tests/support/ShopWorld.h"

namespace {

using eng::Object;

struct Menu {
  const char* scene;
  const char* icon;  // below "MainCanvas/SideMenu/SideIcon"
};
const Menu kMenus[] = {
    {"unit_organization", "UnitIcon"}, {"enhancement", "EnhanceIcon"},
    {"map", "MapIcon"},                {"picture_book", "BookIcon"},
    {"option", "OptionIcon"},
};

bool hasNamed(const Object* o, const std::string& name) {
  if (o->name() == name) return true;
  for (const Object* c : o->children())
    if (hasNamed(c, name)) return true;
  return false;
}

TEST(MenuScenes, EachOpensOverTheFloorFromTheSideMenuAndItsBackButtonReturns) {
  for (const Menu& m : kMenus) {
    SCOPED_TRACE(m.scene);
    testsupport::ShopWorld f;
    f.enter({.stage = 5});
    f.tap("MainCanvas/SideMenu/Tab");
    f.seconds(0.5);
    f.tap(std::string("MainCanvas/SideMenu/SideIcon/") + m.icon);
    f.seconds(2);

    eng::Scene* screen = f.w.rt.sceneByName(m.scene);
    ASSERT_NE(screen, nullptr) << "not opened";
    EXPECT_EQ(f.w.rt.activeScene(), screen);
    EXPECT_FALSE(f.at("MainCanvas/MainCtrl")->activeSelf());
    Object* root = nullptr;
    for (Object* r : screen->rootObjects())
      if (r->name() == std::string("MenuCanvas_") + m.scene) root = r;
    ASSERT_NE(root, nullptr) << "no MenuCanvas_ root";
    // The floor's own lookups must not find anything of this screen.
    for (const char* taken : {"MainCanvas", "MainCtrl", "LoadingCanvas"})
      EXPECT_FALSE(hasNamed(root, taken)) << taken;
    Object* backLabel = root->find("BackButton/Label");
    auto* l = backLabel ? backLabel->getComponent<eng::Label>() : nullptr;
    EXPECT_EQ(l ? l->text : std::string("<none>"), "もどる");

    // It covers the floor: the tab under it cannot be pressed.
    Object* tab = f.at("MainCanvas/SideMenu/Tab");
    Object* hit = f.w.rt.service<eng::EventSystem>().raycast(testsupport::ShopWorld::centre(*tab));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->scene(), screen) << hit->path() << " takes the tap";

    f.tap(root->find("BackButton"));
    f.seconds(1.5);
    EXPECT_EQ(f.w.rt.sceneByName(m.scene), nullptr) << "still open";
    EXPECT_TRUE(f.at("MainCanvas/MainCtrl")->activeInHierarchy());
    EXPECT_EQ(f.w.rt.activeScene(), f.w.rt.sceneByName("main_game"));

    // The floor is live again: the side menu opens the next screen.
    f.tap("MainCanvas/SideMenu/Tab");
    f.seconds(0.5);
    f.tap(std::string("MainCanvas/SideMenu/SideIcon/") + m.icon);
    f.seconds(2);
    EXPECT_NE(f.w.rt.sceneByName(m.scene), nullptr) << "the side menu is dead after the return";

    // The Back key leaves it as its back button would.
    f.w.rt.service<eng::EventSystem>().back();
    f.seconds(1.5);
    EXPECT_EQ(f.w.rt.sceneByName(m.scene), nullptr) << "Back left it open";
    EXPECT_TRUE(f.at("MainCanvas/MainCtrl")->activeInHierarchy());
  }
}

}  // namespace

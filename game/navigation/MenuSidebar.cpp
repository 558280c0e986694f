/*
 * Slides a set of icons in and out and opens menu scenes on top of the running one. The public
 * move methods go through moveTo, which checks the shop controller and then starts LoadCoroutine;
 * that routine blacks out the screen, loads the scene additively, toggles the icons, makes the new
 * scene active and lifts the cover. Its last step switches MainCtrl off, and moveTo refuses
 * further moves as long as it cannot find that object.
 */
#include "game/navigation/MenuSidebar.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/navigation/CoverUI.h"
#include "game/shop/MainGameCtrl.h"

namespace {
// Adds an object before its children; an inactive one is left out with everything below it.
void collectActive(eng::Object* o, std::vector<eng::ObjectRef>& out) {
  if (!o->activeSelf()) return;
  out.emplace_back(o);
  for (std::size_t i = 0; i < o->childCount(); ++i) collectActive(o->child(i), out);
}
}  // namespace

void MenuSidebar::awake() {
  loadingObj = runtime().find("LoadingCanvas");
}

void MenuSidebar::start() {
  childTransform.clear();
  if (eng::Object* icons = runtime().find("SideIcon")) collectActive(icons, childTransform);
  if (eng::Object* tab = runtime().find("Tab")) tabButton = tab->getComponent<eng::Button>();
}

void MenuSidebar::OpenSideBarOrClose() {
  startRoutine(_OpeningAndClosingAnimation());
}

void MenuSidebar::ToMoveUnitOrganization() {
  moveTo("unit_organization");
}
void MenuSidebar::ToEnhancementMove() {
  moveTo("enhancement");
}
void MenuSidebar::ToMoveMap() {
  moveTo("map");
}
void MenuSidebar::ToMovePictureBook() {
  moveTo("picture_book");
}
void MenuSidebar::ToMoveOption() {
  moveTo("option");
}

void MenuSidebar::moveTo(const char* scene) {
  // Not found while the shop controller is off, that is while another screen is open.
  eng::Object* ctrl = runtime().find("MainCtrl");
  auto* main = ctrl ? ctrl->getComponent<MainGameCtrl>() : nullptr;
  if (!main || main->doNotEnterShop) return;
  startRoutine(LoadCoroutine(scene));
}

eng::Routine MenuSidebar::_OpeningAndClosingAnimation() {
  if (tabButton) tabButton->interactable = false;
  _isOpenSideBar = !_isOpenSideBar;
  float x = _isOpenSideBar ? -120.0f : 120.0f;
  for (const eng::ObjectRef& ref : childTransform) {
    eng::Object* o = ref.get();
    // collectActive puts the root itself in the list, and moving it too would shift the icons a
    // second time.
    if (!o || o->name() == "SideIcon") continue;
    eng::moveLocal(o, {x, o->localPosition().y, 0}, 0.2f);
    // Staggers the slides: the third one starts about 0.04 s in and lands about 0.24 s in.
    co_await eng::WaitForSeconds{0.02};
  }
  if (tabButton) tabButton->interactable = true;
}

void MenuSidebar::_closeSceneMoveSidebar() {
  if (tabButton) tabButton->interactable = true;
  startRoutine(_OpeningAndClosingAnimation());
}

eng::Routine MenuSidebar::LoadCoroutine(std::string move) {
  eng::Runtime& rt = runtime();
  HoursSaveNow = rt.now();
  HoursSaveMinValue = eng::kDateTimeMin;

  CoverUI* cover = loadingObj ? loadingObj->getComponent<CoverUI>() : nullptr;
  if (loadingObj)
    if (auto* image = loadingObj->getComponent<eng::Image>()) image->setEnabled(true);
  if (cover) cover->FadeOut(0.7f);
  // The cover's fade lasts 0.95 of 0.7 s, that is 0.665 s, so the screen is black before loading
  // begins.
  co_await eng::WaitForSeconds{0.7};

  eng::AsyncOp op = rt.loadSceneAsync(move, eng::LoadMode::Additive);
  rt.service<eng::EventSystem>().clearCurrent();
  co_await op;

  _closeSceneMoveSidebar();
  if (tabButton) tabButton->interactable = true;

  rt.setActiveScene(move);
  if (cover) cover->FadeIn(0.7f);
  if (eng::Object* ctrl = rt.find("MainCtrl")) ctrl->setActive(false);
}

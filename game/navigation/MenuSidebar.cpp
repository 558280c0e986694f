/*
 * Slides the floor's side icons in and out and takes the player from the floor to a menu screen. A
 * tap on an icon goes through moveTo, which holds the floor and starts loadCoroutine; that covers
 * the screen, loads the menu over the floor, folds the icons and switches the shop controller off.
 * Slide and move share the open flag and the tab button.
 */
#include "game/navigation/MenuSidebar.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/names/MainGameNames.h"
#include "game/names/StartupNames.h"
#include "game/navigation/CoverUI.h"
#include "game/service/ShopFloor.h"

namespace {
// Parents come before their children, a switched-off object drops its whole subtree, and the
// starting object itself is in the result.
void collectActive(eng::Object* o, std::vector<eng::ObjectRef>& out) {
  if (!o->activeSelf()) return;
  out.emplace_back(o);
  for (std::size_t i = 0; i < o->childCount(); ++i) collectActive(o->child(i), out);
}
}  // namespace

void MenuSidebar::awake() {
  loadingObj_ = runtime().find(names::startup::kLoadingCanvas);
}

void MenuSidebar::start() {
  childTransform_.clear();
  if (eng::Object* icons = runtime().find(names::main_game::kSideIcon))
    collectActive(icons, childTransform_);
  if (eng::Object* tab = runtime().find(names::main_game::kTab))
    tabButton_ = tab->getComponent<eng::Button>();
}

void MenuSidebar::openSideBarOrClose() {
  startRoutine(openingAndClosingAnimation());
}

void MenuSidebar::toMoveUnitOrganization() {
  moveTo("unit_organization");
}
void MenuSidebar::toEnhancementMove() {
  moveTo("enhancement");
}
void MenuSidebar::toMoveMap() {
  moveTo("map");
}
void MenuSidebar::toMovePictureBook() {
  moveTo("picture_book");
}
void MenuSidebar::toMoveOption() {
  moveTo("option");
}

void MenuSidebar::moveTo(const char* scene) {
  // Not found while the shop controller is off, that is while another screen is open.
  eng::Object* ctrl = runtime().find(names::main_game::kMainCtrl);
  auto* shop = ctrl ? ctrl->getComponent<ShopFloor>() : nullptr;
  if (!shop || shop->arrivalsHeld()) return;
  // Held before the routine starts, so that the hold also spans the fade and the load.
  shop->holdUntilBack();
  startRoutine(loadCoroutine(scene));
}

eng::Routine MenuSidebar::openingAndClosingAnimation() {
  if (tabButton_) tabButton_->interactable = false;
  isOpenSideBar_ = !isOpenSideBar_;
  if (tabButton_)
    if (auto* image = tabButton_->object()->getComponent<eng::Image>())
      image->sprite = isOpenSideBar_ ? tabOpenSprite : tabClosedSprite;
  float x = isOpenSideBar_ ? -120.0f : 120.0f;
  for (const eng::ObjectRef& ref : childTransform_) {
    eng::Object* o = ref.get();
    // The list holds the container too; sliding it would shift its icons a second time.
    if (!o || o->name() == names::main_game::kSideIcon) continue;
    eng::moveLocal(o, {x, o->localPosition().y, 0}, 0.2f);
    co_await eng::WaitForSeconds{0.02};
  }
  if (tabButton_) tabButton_->interactable = true;
}

// Flips the open state rather than forcing it shut, so it folds the icons only if they are out.
void MenuSidebar::closeSceneMoveSidebar() {
  if (tabButton_) tabButton_->interactable = true;
  startRoutine(openingAndClosingAnimation());
}

// The name is taken by value because the routine outlives the call that starts it.
eng::Routine MenuSidebar::loadCoroutine(std::string move) {
  eng::Runtime& rt = runtime();
  hoursSaveNow = rt.now();
  hoursSaveMinValue = eng::kDateTimeMin;

  CoverUI* cover = loadingObj_ ? loadingObj_->getComponent<CoverUI>() : nullptr;
  if (loadingObj_)
    if (auto* image = loadingObj_->getComponent<eng::Image>()) image->setEnabled(true);
  // At the default rate the fade takes 0.95 × 0.7 = 0.665 s, so the screen is black before the
  // load begins.
  if (cover) cover->fadeOut(0.7f);
  co_await eng::WaitForSeconds{0.7};

  eng::AsyncOp op = rt.loadSceneAsync(move, eng::LoadMode::Additive);
  rt.service<eng::EventSystem>().clearCurrent();
  co_await op;

  closeSceneMoveSidebar();
  if (tabButton_) tabButton_->interactable = true;

  rt.setActiveScene(move);
  if (cover) cover->fadeIn(0.7f);
  // From here moveTo finds no controller and ignores taps until it is switched on again.
  if (eng::Object* ctrl = rt.find(names::main_game::kMainCtrl)) ctrl->setActive(false);
}

/*
 * Moves the map sideways and marks the player's progress on it. Each movement, the opening one
 * included, ends in mapLimit, which clamps x, stores it in mapPos and updates the arrows from it.
 * In start, castleState must come before playerPointer, because it sets the stageId from which the
 * markers are chosen.
 */
#include "game/screens/SlideController.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/names/MapNames.h"

namespace mapnames = names::map;

void SlideController::start() {
  eng::Runtime& rt = runtime();
  if (eng::Object* o = rt.find(mapnames::kLeftArrow)) leftArrow = o;
  if (eng::Object* o = rt.find(mapnames::kRightArrow)) rightArrow = o;
  if (eng::Object* map = mapRectTransform.get()) {
    eng::Vec3 p = map->worldPosition();
    map->setWorldPosition({float(mapInitialPosition), p.y, p.z});
  }
  mapLimit();
  castleState();
  playerPointer();
}

// A press on the map only starts the drag; the moves carry it.
void SlideController::onBeginDrag(eng::PointerEventData&) {}

void SlideController::onDrag(eng::PointerEventData& e) {
  eng::Object* map = mapRectTransform.get();
  if (!map) return;
  eng::Vec3 p = map->worldPosition();
  map->setWorldPosition({p.x + e.delta.x * kDragFactor, p.y, p.z});
  mapLimit();
}

// Reads the position from this component's object but writes it to mapRectTransform, so the clamp
// works only while both are the same object. leftMoveLimit must not exceed rightMoveLimit, as
// std::clamp requires.
void SlideController::mapLimit() {
  eng::Vec3 p = object()->worldPosition();
  float x = std::clamp(p.x, leftMoveLimit, rightMoveLimit);
  mapPos = {x, p.y};
  if (eng::Object* map = mapRectTransform.get()) map->setWorldPosition({x, p.y, p.z});
  arrowHidden();
}

void SlideController::arrowHidden() {
  eng::Object* left = leftArrow.get();
  eng::Object* right = rightArrow.get();
  // Exact float comparison works here because std::clamp returns the limit itself when x is beyond
  // it. With the default limits, the right arrow goes at -1200 and the left one at 2000; anywhere
  // between, both are shown.
  if (mapPos.x == leftMoveLimit) {
    if (right) right->setActive(false);
  } else if (mapPos.x == rightMoveLimit) {
    if (left) left->setActive(false);
  } else {
    if (left) left->setActive(true);
    if (right) right->setActive(true);
  }
}

void SlideController::castleState() {
  if (eng::Object* castle = object()->find(mapnames::kDevilCastle))
    currentCastle = castle->getComponent<eng::Image>();
  CommonFunction* common = CommonFunction::instance();
  openedStageList = common ? common->openedStageData() : std::vector<MasterData::Param*>{};
  // The last entry counts as the current stage, so the list must be in stage order. With no stage
  // open the id is 0.
  stageId = openedStageList.empty() ? 0 : openedStageList.back()->id;
  // Either picture may be missing from the list: the castle then keeps the one laid out.
  std::size_t picture = stageId < 3 ? 0 : 1;
  if (eng::Image* image = currentCastle.get(); image && picture < devilCastleImage.size())
    image->sprite = devilCastleImage[picture];
}

void SlideController::playerPointer() {
  playerPointerList.clear();
  auto mark = [this](const char* group, bool upTo) {
    eng::Object* parent = object()->find(group);
    if (!parent) return;
    for (eng::Object* child : parent->children()) {
      playerPointerList.emplace_back(child);
      child->setActive(false);
      int index = child->siblingIndex();
      // Child 0 stands for stage 2. At stage 4 the pointer group shows only child 2, while the
      // point group shows children 0 to 2; at stage 0 or 1 the index is negative and everything
      // stays hidden.
      if (upTo ? index <= stageId - 2 : index == stageId - 2) child->setActive(true);
    }
  };
  mark(mapnames::kPlayerPointer, false);
  mark(mapnames::kMapPoint, true);
}

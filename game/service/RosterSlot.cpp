#include "game/service/RosterSlot.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/sound/AudioUtil.h"

namespace {

// Drawn above the shop floor while dragged.
constexpr int kDragSortingOrder = 2;
constexpr eng::Color kDimmed{0.6f, 0.6f, 0.6f, 0.6f};

}  // namespace

void RosterSlot::awake() {
  if (ImageListData* lists = ImageListData::instance()) succubusIconList = lists->succubusIconList;
}

void RosterSlot::setImage() {
  dragParent_ = object();
  if (!succubusParam) return;
  auto* img = object()->getComponent<eng::Image>();
  if (!img) return;
  const int index = succubusParam->id - 1;
  if (index < 0 || index >= int(succubusIconList.size())) {
    std::fprintf(stderr, "roster: no icon for succubus id %d (%zu icons); slot left blank\n",
                 succubusParam->id, succubusIconList.size());
    return;
  }
  img->sprite = succubusIconList[index];
}

void RosterSlot::update() {
  if (!succubusParam) return;
  const int points = succubusParam->skill_now;
  // Above three the markers stay as they are; below zero (a skill dearer than her points)
  // shows none, as zero does.
  if (points > 3) return;
  eng::setShown(skillPoint1, points >= 1);
  eng::setShown(skillPoint2, points >= 2);
  eng::setShown(skillPoint3, points >= 3);
}

void RosterSlot::onBeginDrag(eng::PointerEventData& e) {
  // One icon per slot: the finger that started first keeps the drag.
  if (draggingObject_) return;
  dragPointer_ = e.pointerId;
  inDrag = true;
  endDrag = false;
  AudioUtil::playEffect(runtime(), "PUN_SE", float(playerrow::effectsAttenuation()));

  eng::Object* parent = dragParent_ ? dragParent_.get() : object();
  eng::Object* icon = parent->createChild("IconObject");
  icon->setAnchoredPosition(e.position);
  rectTransform_ = icon;
  draggingObject_ = icon;

  auto* canvas = icon->addComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kDragSortingOrder;

  auto* iconImage = icon->addComponent<eng::Image>();
  // The icon lets the pointer through, so that the table under it receives the drop.
  iconImage->raycastTarget = false;
  if (auto* slotImage = object()->getComponent<eng::Image>()) {
    iconImage->sprite = slotImage->sprite;
    iconImage->color = slotImage->color;
    iconImage->preserveAspect = slotImage->preserveAspect;
    icon->setSize(object()->size());
    slotImage->color = kDimmed;
  }
}

void RosterSlot::onDrag(eng::PointerEventData& e) {
  if (!draggedBy(e.pointerId)) return;
  inDrag = true;
  if (draggingObject_) draggingObject_->setWorldPosition({e.position.x, e.position.y, 0});
}

void RosterSlot::onEndDrag(eng::PointerEventData& e) {
  if (!draggedBy(e.pointerId)) return;
  inDrag = false;
  endDrag = true;
  if (auto* slotImage = object()->getComponent<eng::Image>())
    slotImage->color = eng::Color::white();
  if (draggingObject_) draggingObject_->destroy();
  draggingObject_.reset();
  rectTransform_.reset();
}

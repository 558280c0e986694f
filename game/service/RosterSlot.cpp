#include "game/service/RosterSlot.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

namespace {

// Drawn above the shop floor while dragged.
constexpr int kDragSortingOrder = 2;
constexpr eng::Color kDimmed{0.6f, 0.6f, 0.6f, 0.6f};

void setShown(const eng::ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void RosterSlot::awake() {
  if (ImageListData* lists = ImageListData::Instance()) SuccubusIconList = lists->SuccubusIconList;
}

void RosterSlot::SetImage() {
  canvasTran = object();
  if (!SuccubusParam) return;
  auto* img = object()->getComponent<eng::Image>();
  if (!img) return;
  const int index = SuccubusParam->id - 1;
  if (index < 0 || index >= int(SuccubusIconList.size())) {
    std::fprintf(stderr, "roster: no icon for succubus id %d (%zu icons); slot left blank\n",
                 SuccubusParam->id, SuccubusIconList.size());
    return;
  }
  img->sprite = SuccubusIconList[index];
}

void RosterSlot::update() {
  if (!SuccubusParam) return;
  const int points = SuccubusParam->skill_now;
  if (points < 0 || points > 3) return;  // other values leave the markers as they are
  setShown(SkillPoint1, points >= 1);
  setShown(SkillPoint2, points >= 2);
  setShown(SkillPoint3, points >= 3);
}

void RosterSlot::onBeginDrag(eng::PointerEventData& e) {
  InDrag = true;
  EndDrag = false;
  UserData* ud = UserData::Instance();
  AudioUtil::PlayEffect(runtime(), "PUN_SE",
                        ud && !ud->Player.empty() ? float(ud->Player[0].number2) : 0.f);

  eng::Object* parent = canvasTran ? canvasTran.get() : object();
  eng::Object* icon = parent->createChild("IconObject");
  icon->setAnchoredPosition(e.position);
  rectTransform = icon;
  draggingObject = icon;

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
  InDrag = true;
  if (draggingObject) draggingObject->setWorldPosition({e.position.x, e.position.y, 0});
}

void RosterSlot::onEndDrag(eng::PointerEventData&) {
  InDrag = false;
  EndDrag = true;
  if (auto* slotImage = object()->getComponent<eng::Image>())
    slotImage->color = eng::Color::white();
  if (draggingObject) draggingObject->destroy();
  draggingObject.reset();
  rectTransform.reset();
}

#include "game/service/RosterTabs.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/ImageListData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/shop/MainGameCtrl.h"

namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

// The slot's cover while she serves, and whether her slot takes the pointer (the cover itself
// lets the pointer through, so a covered slot cannot be pressed at all).
void setMasked(RosterSlot& slot, bool masked) {
  if (eng::Object* mask = slot.object()->find("mask"))
    if (auto* img = mask->getComponent<eng::Image>()) img->setEnabled(masked);
  if (auto* img = slot.object()->getComponent<eng::Image>()) img->raycastTarget = !masked;
}

}  // namespace

bool RosterTabs::_shownOnPage(const MasterData::Param& p, int dex) {
  return (p.attribute == dex && p.skill_limit > 0) || (dex == 4 && p.skill_limit == 0);
}

void RosterTabs::awake() {
  eng::Runtime& rt = runtime();
  NoBottomTab = rt.find("NoBottomTab");
  FireBottomTab = rt.find("FireBottomTab");
  WindBottomTab = rt.find("WindBottomTab");
  WaterBottomTab = rt.find("WaterBottomTab");
  OtherBottomTab = rt.find("OtherBottomTab");
  slotOriginal = rt.find("Slot");
  _setBottomSlot();
}

void RosterTabs::onEnable() {
  for (auto* tab : {&NoBottomTab, &FireBottomTab, &WindBottomTab, &WaterBottomTab, &OtherBottomTab})
    setShown(*tab, false);
  _unitOrganizationSlotAdjustment();
  _slotReset();
}

void RosterTabs::_setBottomSlot() {
  eng::Runtime& rt = runtime();
  setShown(slotOriginal, true);
  if (rt.find("BottomSlot/Slot(Clone)")) {
    for (auto& slot : succubusAttributeLsit)
      if (slot) {
        slot->object()->setActive(true);
        slot->object()->destroy();
      }
  }
  succubusAttributeLsit.clear();
  pageIndex = 0;
  eng::Object* original = rt.find("Slot");
  eng::Object* container = rt.find("BottomArea/BottomSlot");
  if (original && container && mainGameCtrl) {
    for (MasterData::Param* row : mainGameCtrl->OpenedSuccubusList) {
      eng::Object* clone = rt.instantiate(*original, container, false);
      auto* drag = clone->getComponent<RosterSlot>();
      if (!drag) continue;
      succubusAttributeLsit.push_back(drag);
      drag->SuccubusParam = row;
      drag->SetImage();
    }
  }
  setShown(slotOriginal, false);
}

void RosterTabs::_unitOrganizationSlotAdjustment() {
  for (auto& slot : succubusAttributeLsit) {
    if (!slot || !slot->SuccubusParam) continue;
    const MasterData::Param& p = *slot->SuccubusParam;
    slot->object()->setActive(p.attribute == 0 && p.skill_limit > 0);
    _haveAttribute(p.attribute);
  }
}

void RosterTabs::_haveAttribute(int attribute) {
  switch (attribute) {
    case 0:
      setShown(NoBottomTab, true);
      break;
    case 1:
      setShown(FireBottomTab, true);
      break;
    case 2:
      setShown(WindBottomTab, true);
      break;
    case 3:
      setShown(WaterBottomTab, true);
      break;
    default:
      break;
  }
  setShown(OtherBottomTab, true);
}

void RosterTabs::_slotReset() {
  while (pageIndex > 0) {
    --pageIndex;
    for (auto& slot : succubusAttributeLsit)
      if (slot && slot->SuccubusParam)
        slot->object()->setActive(_shownOnPage(*slot->SuccubusParam, pageIndex));
  }
}

void RosterTabs::_openSelectedPage(int dex) {
  for (auto& slot : succubusAttributeLsit)
    if (slot && slot->SuccubusParam)
      slot->object()->setActive(_shownOnPage(*slot->SuccubusParam, dex));
}

void RosterTabs::PressedNoAttributeButton() {
  pageIndex = 0;
  _openSelectedPage(pageIndex);
}
void RosterTabs::PressedFireAttributeButton() {
  pageIndex = 1;
  _openSelectedPage(pageIndex);
}
void RosterTabs::PressedWindAttributeButton() {
  pageIndex = 2;
  _openSelectedPage(pageIndex);
}
void RosterTabs::PressedWaterAttributeButton() {
  pageIndex = 3;
  _openSelectedPage(pageIndex);
}
void RosterTabs::PressedOtherAttributeButton() {
  pageIndex = 4;
  _openSelectedPage(pageIndex);
}

void RosterTabs::BottomSlotHidden(eng::Object* succuObj) {
  auto* drop = succuObj ? succuObj->getComponent<DropSlot>() : nullptr;
  if (!drop || !drop->SuccubusParam) return;
  inSummoningId = drop->SuccubusParam->id;
  for (auto& slot : succubusAttributeLsit)
    if (slot && slot->SuccubusParam && slot->SuccubusParam->id == inSummoningId)
      setMasked(*slot, true);
}

void RosterTabs::BottomSlotOpen(int TableNum, MasterData::Param* succubusParam) {
  if (mainGameCtrl && TableNum >= 0 && TableNum < int(mainGameCtrl->tableImage.size()))
    if (eng::Image* table = mainGameCtrl->tableImage[TableNum].get())
      if (ImageListData* lists = ImageListData::Instance(); lists && !lists->TableStateList.empty())
        table->sprite = lists->TableStateList[0];
  if (!succubusParam) return;
  for (auto& slot : succubusAttributeLsit)
    if (slot && slot->SuccubusParam && slot->SuccubusParam->id == succubusParam->id)
      setMasked(*slot, false);
}

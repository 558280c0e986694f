#pragma once
// The roster at the bottom of the shop floor: one draggable slot per joined succubus, filtered
// by five attribute tabs; a serving succubus's slot is masked until her customer pays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/MasterData.h"

namespace eng {
class Object;
}
class RosterSlot;
class MainGameCtrl;

class RosterTabs : public eng::ComponentT<RosterTabs> {
 public:
  eng::Ref<MainGameCtrl> mainGameCtrl;

  void PressedNoAttributeButton();
  void PressedFireAttributeButton();
  void PressedWindAttributeButton();
  void PressedWaterAttributeButton();
  void PressedOtherAttributeButton();
  // Masks the slot of the succubus serving at the drop slot succuObj.
  void BottomSlotHidden(eng::Object* succuObj);
  // Shows table TableNum free and unmasks the slot of succubusParam.
  void BottomSlotOpen(int TableNum, MasterData::Param* succubusParam);

  // The roster's slots, in the order of the opened succubi, and the selected tab.
  const std::vector<eng::Ref<RosterSlot>>& slots() const { return succubusAttributeLsit; }
  int page() const { return pageIndex; }

  void awake() override;
  void onEnable() override;

 private:
  void _setBottomSlot();
  void _unitOrganizationSlotAdjustment();
  void _haveAttribute(int attribute);
  void _slotReset();
  void _openSelectedPage(int dex);
  // The page rule of page dex for one slot (the rule of the tab pages, not the enable pass).
  static bool _shownOnPage(const MasterData::Param& p, int dex);

  eng::ObjectRef slotOriginal;
  std::vector<eng::Ref<RosterSlot>> succubusAttributeLsit;
  int pageIndex = 0;
  int inSummoningId = 0;
  eng::ObjectRef NoBottomTab;
  eng::ObjectRef FireBottomTab;
  eng::ObjectRef WindBottomTab;
  eng::ObjectRef WaterBottomTab;
  eng::ObjectRef OtherBottomTab;
};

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

  void pressedNoAttributeButton();
  void pressedFireAttributeButton();
  void pressedWindAttributeButton();
  void pressedWaterAttributeButton();
  void pressedOtherAttributeButton();
  // Masks the slot of the succubus serving at the drop slot succuObj.
  void bottomSlotHidden(eng::Object* succuObj);
  // Shows table TableNum free and unmasks the slot of succubusParam.
  void bottomSlotOpen(int tableNum, MasterData::Param* succubusParam);

  // The roster's slots, in the order of the opened succubi, and the selected tab.
  const std::vector<eng::Ref<RosterSlot>>& slots() const { return succubusAttributeLsit_; }
  int page() const { return pageIndex_; }

  void awake() override;
  void onEnable() override;

 private:
  void setBottomSlot();
  void unitOrganizationSlotAdjustment();
  void haveAttribute(int attribute);
  void slotReset();
  void openSelectedPage(int dex);
  // The page rule of page dex for one slot (the rule of the tab pages, not the enable pass).
  static bool shownOnPage(const MasterData::Param& p, int dex);

  eng::ObjectRef slotOriginal_;
  std::vector<eng::Ref<RosterSlot>> succubusAttributeLsit_;
  int pageIndex_ = 0;
  int inSummoningId_ = 0;
  eng::ObjectRef noBottomTab_;
  eng::ObjectRef fireBottomTab_;
  eng::ObjectRef windBottomTab_;
  eng::ObjectRef waterBottomTab_;
  eng::ObjectRef otherBottomTab_;
};

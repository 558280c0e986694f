#pragma once
// The roster at the bottom of the shop floor: one draggable slot per joined succubus, filtered
// by five attribute tabs; a serving succubus's slot is masked until her customer pays.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/MasterData.h"

namespace eng {
class Object;
}
class RosterSlot;
class ShopFloor;

class RosterTabs : public eng::ComponentT<RosterTabs> {
 public:
  // The floor whose joined succubi the roster shows (set in the scene).
  eng::Ref<ShopFloor> floor;

  void pressedNoAttributeButton();
  void pressedFireAttributeButton();
  void pressedWindAttributeButton();
  void pressedWaterAttributeButton();
  void pressedOtherAttributeButton();
  // Masks the slot of the succubus who has started serving.
  void bottomSlotHidden(const MasterData::Param* succubus);
  // Unmasks her slot once her customer has paid.
  void bottomSlotOpen(const MasterData::Param* succubus);

  // The roster's slots, in the order of the opened succubi, and the selected tab.
  const std::vector<eng::Ref<RosterSlot>>& slots() const { return slots_; }
  int page() const { return pageIndex_; }

  void awake() override;
  void onEnable() override;

 private:
  void setBottomSlot();
  void unitOrganizationSlotAdjustment();
  void haveAttribute(int attribute);
  void slotReset();
  void openSelectedPage(int dex);
  // Someone shows on page dex.
  bool pageHasAnyone(int dex) const;
  // The selected tab in full colour, the others dimmed.
  void showSelectedTab();
  // The five tabs in page order.
  std::array<eng::ObjectRef*, 5> tabs();
  // The page rule of page dex for one slot (the rule of the tab pages, not the enable pass).
  static bool shownOnPage(const MasterData::Param& p, int dex);

  eng::ObjectRef slotOriginal_;
  std::vector<eng::Ref<RosterSlot>> slots_;
  int pageIndex_ = 0;
  int inSummoningId_ = 0;
  eng::ObjectRef noBottomTab_;
  eng::ObjectRef fireBottomTab_;
  eng::ObjectRef windBottomTab_;
  eng::ObjectRef waterBottomTab_;
  eng::ObjectRef otherBottomTab_;
};

/*
 * Fills the roster row with one slot per joined succubus and shows them a page at a time, by
 * attribute. Waking clones the slots from a template; each enable only filters those clones again,
 * works out which tabs to show and opens a page that has someone on it. The tab buttons then
 * switch pages by activating and deactivating slots, with pageIndex_ recording the open one.
 * Covering a succubus while she serves is separate from paging, so her cover stays as it is when
 * the page changes.
 */
#include "game/service/RosterTabs.h"
#include "game/names/MainGameNames.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/service/RosterSlot.h"
#include "game/service/ShopFloor.h"

namespace {

// Tabs other than the selected one are drawn dimmed, so the row says which page is open.
constexpr eng::Color kTabDimmed{0.5f, 0.46f, 0.56f, 1};

// The slot's cover while she serves, and whether her slot takes the pointer (the cover itself
// lets the pointer through, so a covered slot cannot be pressed at all).
void setMasked(RosterSlot& slot, bool masked) {
  if (eng::Object* mask = slot.object()->find(names::main_game::kSlotMask))
    if (auto* img = mask->getComponent<eng::Image>()) img->setEnabled(masked);
  if (auto* img = slot.object()->getComponent<eng::Image>()) img->raycastTarget = !masked;
}

}  // namespace

// Page 4 gathers everyone whose skill_limit is 0, whatever her attribute, besides those of
// attribute 4. A row with attribute 2 and skill_limit 0 is therefore on page 4 and not on page 2.
bool RosterTabs::shownOnPage(const MasterData::Param& p, int dex) {
  return (p.attribute == dex && p.skill_limit > 0) || (dex == 4 && p.skill_limit == 0);
}

void RosterTabs::awake() {
  eng::Runtime& rt = runtime();
  noBottomTab_ = rt.find(names::main_game::kNoBottomTab);
  fireBottomTab_ = rt.find(names::main_game::kFireBottomTab);
  windBottomTab_ = rt.find(names::main_game::kWindBottomTab);
  waterBottomTab_ = rt.find(names::main_game::kWaterBottomTab);
  otherBottomTab_ = rt.find(names::main_game::kOtherBottomTab);
  slotOriginal_ = rt.find(names::main_game::kSlot);
  setBottomSlot();
}

void RosterTabs::onEnable() {
  // All tabs are hidden first because the next step only ever shows them; a tab nobody needs stays
  // hidden.
  for (eng::ObjectRef* tab : tabs()) eng::setShown(*tab, false);
  unitOrganizationSlotAdjustment();
  slotReset();
  // Page 0 is empty when nobody lacks an attribute: the first tab that shows anyone opens.
  if (!pageHasAnyone(0))
    for (int dex = 1; dex < int(tabs().size()); ++dex) {
      eng::Object* tab = tabs()[std::size_t(dex)]->get();
      // A shown tab can still have an empty page, since haveAttribute ignores skill_limit, so both
      // conditions are tested.
      if (!tab || !tab->activeSelf() || !pageHasAnyone(dex)) continue;
      pageIndex_ = dex;
      openSelectedPage(dex);
      break;
    }
  showSelectedTab();
}

// The position in the array is the page number, so the order must match the indices the buttons
// set. The pointers lead to the members themselves and outlive the temporary array.
std::array<eng::ObjectRef*, 5> RosterTabs::tabs() {
  return {&noBottomTab_, &fireBottomTab_, &windBottomTab_, &waterBottomTab_, &otherBottomTab_};
}

// Judges by the rows, not by which slots are active, so it can answer for a page that is not open.
bool RosterTabs::pageHasAnyone(int dex) const {
  for (const auto& slot : slots_)
    if (slot && slot->succubusParam && shownOnPage(*slot->succubusParam, dex)) return true;
  return false;
}

void RosterTabs::showSelectedTab() {
  for (std::size_t dex = 0; dex < tabs().size(); ++dex)
    if (eng::Object* tab = tabs()[dex]->get())
      if (auto* img = tab->getComponent<eng::Image>())
        img->color = int(dex) == pageIndex_ ? eng::Color::white() : kTabDimmed;
}

// Rebuilds the row from nothing: old clones go, the page returns to 0, and slots follow the order
// of joinedSuccubi. Without a floor the row stays empty.
void RosterTabs::setBottomSlot() {
  eng::Runtime& rt = runtime();
  eng::setShown(slotOriginal_, true);
  if (rt.find(names::main_game::kSlotClonePath)) {
    for (auto& slot : slots_)
      if (slot) {
        slot->object()->setActive(true);
        slot->object()->destroy();
      }
  }
  slots_.clear();
  pageIndex_ = 0;
  eng::Object* original = rt.find(names::main_game::kSlot);
  eng::Object* container = rt.find(names::main_game::kBottomSlotPath);
  if (original && container && floor) {
    for (MasterData::Param* row : floor->joinedSuccubi()) {
      eng::Object* clone = rt.instantiate(*original, container, false);
      auto* drag = clone->getComponent<RosterSlot>();
      if (!drag) continue;
      slots_.push_back(drag);
      // Must be set before setImage, which picks the icon by the row's id and does nothing without
      // a row.
      drag->succubusParam = row;
      drag->setImage();
    }
  }
  eng::setShown(slotOriginal_, false);
}

void RosterTabs::unitOrganizationSlotAdjustment() {
  for (auto& slot : slots_) {
    if (!slot || !slot->succubusParam) continue;
    const MasterData::Param& p = *slot->succubusParam;
    // The same test as shownOnPage for page 0, so the slots start out on that page.
    slot->object()->setActive(p.attribute == 0 && p.skill_limit > 0);
    haveAttribute(p.attribute);
  }
}

void RosterTabs::haveAttribute(int attribute) {
  switch (attribute) {
    case 0:
      eng::setShown(noBottomTab_, true);
      break;
    case 1:
      eng::setShown(fireBottomTab_, true);
      break;
    case 2:
      eng::setShown(windBottomTab_, true);
      break;
    case 3:
      eng::setShown(waterBottomTab_, true);
      break;
    default:
      break;
  }
  // Reached for every attribute, so this tab shows as soon as there is one succubus in the row.
  eng::setShown(otherBottomTab_, true);
}

// Steps down to page 0, filtering at each step; from page 3 it passes 2 and 1, and only the filter
// for 0 lasts. Already on page 0 it changes nothing.
void RosterTabs::slotReset() {
  while (pageIndex_ > 0) {
    --pageIndex_;
    for (auto& slot : slots_)
      if (slot && slot->succubusParam)
        slot->object()->setActive(shownOnPage(*slot->succubusParam, pageIndex_));
  }
}

// The slots follow `dex` but the tab highlight follows pageIndex_, so callers set pageIndex_ to
// the same page first.
void RosterTabs::openSelectedPage(int dex) {
  for (auto& slot : slots_)
    if (slot && slot->succubusParam)
      slot->object()->setActive(shownOnPage(*slot->succubusParam, dex));
  showSelectedTab();
}

void RosterTabs::pressedNoAttributeButton() {
  pageIndex_ = 0;
  openSelectedPage(pageIndex_);
}
void RosterTabs::pressedFireAttributeButton() {
  pageIndex_ = 1;
  openSelectedPage(pageIndex_);
}
void RosterTabs::pressedWindAttributeButton() {
  pageIndex_ = 2;
  openSelectedPage(pageIndex_);
}
void RosterTabs::pressedWaterAttributeButton() {
  pageIndex_ = 3;
  openSelectedPage(pageIndex_);
}
void RosterTabs::pressedOtherAttributeButton() {
  pageIndex_ = 4;
  openSelectedPage(pageIndex_);
}

// Matches by id through all slots, so hers is covered even when it lies on a page that is not
// open.
void RosterTabs::bottomSlotHidden(const MasterData::Param* succubus) {
  if (!succubus) return;
  inSummoningId_ = succubus->id;
  for (auto& slot : slots_)
    if (slot && slot->succubusParam && slot->succubusParam->id == inSummoningId_)
      setMasked(*slot, true);
}

// Undoes bottomSlotHidden for this succubus alone; others still serving keep their covers.
void RosterTabs::bottomSlotOpen(const MasterData::Param* succubus) {
  if (!succubus) return;
  for (auto& slot : slots_)
    if (slot && slot->succubusParam && slot->succubusParam->id == succubus->id)
      setMasked(*slot, false);
}

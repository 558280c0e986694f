#pragma once
// A table's drop slot: takes a succubus dropped from the roster when the player has the
// stamina the seated adventurer costs, has the shop controller start the service, and plays it
// (magic circle, attribute reaction, the succubus at the table, the stamina charge one second
// later). The customer clears it after paying.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/MasterData.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng
class ShopFloor;

class DropSlot : public eng::ComponentT<DropSlot>,
                 public eng::IDropHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler {
 public:
  // The live Succubus row of the succubus serving here; meaningful while canSlotSet is false.
  MasterData::Param* succubusParam = nullptr;
  // The table accepts a succubus.
  bool canSlotSet = true;
  eng::Ref<eng::Image> iconImage;
  int tableNum = 0;
  // Shown while the serving succubus has skill points to use.
  eng::ObjectRef skillIsUsable;
  // The floor this table belongs to (set in the scene).
  eng::Ref<ShopFloor> floor;

  // Clears and hides the table after the payment.
  void destroyParamData();

  // Stamina of services accepted here and not yet charged.
  int pendingStaminaCost() const { return pendingCost_; }

  void awake() override;
  void onDisable() override;
  void onApplicationQuit() override;
  void onDrop(eng::PointerEventData& e) override;
  void onPointerEnter(eng::PointerEventData&) override {}
  void onPointerExit(eng::PointerEventData&) override {}

 private:
  // Charges the service accepted and not yet charged.
  void chargePending();
  // Stamina already promised to services on every table and not yet charged.
  int reservedStamina() const;
  eng::Routine magicCircleReproducing(float waitTime);
  eng::Routine serviceReproducing(float waitTime);
  eng::Routine succubusAnimationReproducing(float waitTime);
  eng::Routine staminaConsumption(float waitTime);
  void playEffect(const std::string& key);

  std::vector<eng::ObjectRef> succubusList_;
  eng::ObjectRef animeObj_;
  eng::Ref<eng::Image> headImage_;
  eng::Ref<eng::Animator> pointAnima_;
  eng::Ref<eng::Animator> serviceAnima_;
  eng::Ref<eng::Image> serviceImage_;
  eng::Ref<eng::Image> upsetImage_;
  int pendingCost_ = 0;
  // The adventurer at this table when the service started.
  const MasterData::Param* guest_ = nullptr;
};

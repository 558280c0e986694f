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
class Customer;
class AdBonusDialog;
class MainGameCtrl;

class DropSlot : public eng::ComponentT<DropSlot>,
                 public eng::IDropHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler {
 public:
  // The live Succubus row of the succubus serving here; meaningful while canSlotSet is false.
  MasterData::Param* SuccubusParam = nullptr;
  // The table accepts a succubus.
  bool canSlotSet = true;
  eng::Ref<eng::Image> iconImage;
  int TableNum = 0;
  // The customer seated at this table.
  eng::Ref<Customer> AdventurerData;
  // Shown while the serving succubus has skill points to use.
  eng::ObjectRef SkillIsUsable;
  eng::Ref<AdBonusDialog> dialogAdvertising;

  // AdventurerData = this table's customer, from the shop controller.
  void CustomerAcquisition();
  // Clears and hides the table after the payment.
  void DestroyParamData();

  // Stamina of services accepted here and not yet charged.
  int pendingStaminaCost() const { return pendingCost_; }

  void awake() override;
  void onDisable() override;
  void onDrop(eng::PointerEventData& e) override;
  void onPointerEnter(eng::PointerEventData&) override {}
  void onPointerExit(eng::PointerEventData&) override {}

 private:
  MainGameCtrl* _mainGameCtrl() const;
  // Stamina already promised to services on every table and not yet charged.
  int _reservedStamina() const;
  void _ladyService();
  eng::Routine _magicCircleReproducing(float waitTime);
  eng::Routine _serviceReproducing(float waitTime);
  eng::Routine _succbusAnimationReproducing(float waitTime);
  eng::Routine _staminaConsumption(float waitTime);
  void _playEffect(const std::string& key);

  std::vector<eng::ObjectRef> succubusList;
  eng::ObjectRef animeObj;
  eng::Ref<eng::Image> headImage;
  eng::Ref<eng::Animator> pointAnima;
  eng::Ref<eng::Animator> serviceAnima;
  eng::Ref<eng::Image> serviceImage;
  eng::Ref<eng::Image> upsetImage;
  int pendingCost_ = 0;
};

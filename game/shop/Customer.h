#pragma once
// One customer on the shop floor (a clone of the pattern "CustomerIcon"): walks in through the
// door to its table, waits, counts its service time down once a succubus serves it, and pays
// when the player presses its payment icon. The money formula of the game lives here.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "game/data/MasterData.h"

namespace eng {
class Image;
class Object;
}  // namespace eng
class DropSlot;
class TableBuffs;

class Customer : public eng::ComponentT<Customer> {
 public:
  // The adventurer's live Brave row.
  MasterData::Param* CustomerParam = nullptr;
  int TableNum = 0;
  // The payment has been started (a second press does nothing).
  bool paymentFlag = false;
  // Glow shown on a customer that carries a skill item.
  eng::ObjectRef shineEffect;
  bool IsSkillHolder = false;
  // Shown at the payment of a skill-item carrier.
  eng::ObjectRef SkillItem;
  // Attribute icons (sprite keys), by attribute 0..4.
  std::vector<std::string> AdventurerAttribute;

  // Labels, icons and figures; runs while the clone is still inactive.
  void SetGuestInitial(MasterData::Param* customerdata);
  // The walk from the door to the table whose drop slot is tableObj, at local position endPos.
  void MoveCustomer(eng::Vec3 endPos, eng::Object* tableObj);
  // Service starts at the table: the countdown runs.
  void StartHaveBeenServed(DropSlot* obj);
  // The press on the payment icon: starts the payment once.
  void EventCollectionDown();

  // Coins of each kind for the payment under way (gold, silver, copper, plain).
  const std::array<int, 4>& coinCounts() const { return coinCounterLits; }

  void awake() override;
  void onEnable() override;
  void onApplicationPause(bool paused) override;
  bool receive(const std::string& message) override;

 private:
  void _startMoveTween(eng::Vec3 endPos, eng::ObjectRef tableObj);
  void _arrive(eng::ObjectRef tableObj);
  eng::Routine _staminaSubtraction();
  eng::Routine _collectMoney();
  // Steps that end a payment: the money to the register, the roster slot and the table freed,
  // the customer removed and the drop slot cleared.
  void _finishPayment();
  TableBuffs* _hub() const;
  void _playEffect(const std::string& key);

  eng::ObjectRef collectionIconObj;
  eng::ObjectRef coinEf;
  std::array<eng::ObjectRef, 4> coinObjList;
  eng::Ref<DropSlot> succubusObj;
  eng::DateTime elapsedTime = eng::kDateTimeMin;
  float secondsAway = 0;
  eng::ObjectRef staminaText;
  eng::ObjectRef staminaBar;
  eng::ObjectRef mainCanvas;
  eng::Ref<eng::Image> Door;
  eng::ObjectRef GetMoneyObj;
  eng::ObjectRef SitObj;
  std::vector<eng::ObjectRef> adventurerWalkList;
  std::vector<eng::ObjectRef> adventurerSitList;
  eng::ObjectRef animeWalkObj;
  eng::ObjectRef animeSitObj;
  eng::ObjectRef TimeSavingObj;
  std::array<int, 4> coinCounterLits{};
  bool inGame = false;
  bool InService = false;

  // The payment computed at the press, kept so that a payment cut short by leaving the floor
  // is finished with the same amount.
  int totalAmount = 0;
  MasterData::Param* succubusParam = nullptr;
  eng::ObjectRef _parent;
  bool paid_ = false;
};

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
class ShopFloor;
class TableBuffs;

class Customer : public eng::ComponentT<Customer> {
 public:
  // The adventurer's live Brave row.
  MasterData::Param* customerParam = nullptr;
  int tableNum = 0;
  // The floor that seated it: banks the payment and frees the table (set on arrival).
  eng::Ref<ShopFloor> floor;
  // The payment has been started (a second press does nothing).
  bool paymentFlag = false;
  // Glow shown on a customer that carries a skill item.
  eng::ObjectRef shineEffect;
  bool isSkillHolder = false;
  // Shown at the payment of a skill-item carrier.
  eng::ObjectRef skillItem;
  // Attribute icons (sprite keys), by attribute 0..4.
  std::vector<std::string> adventurerAttribute;

  // Labels, icons and figures; runs while the clone is still inactive.
  void setGuestInitial(MasterData::Param* customerData);
  // The walk from the door to the table whose drop slot is tableObj, at local position endPos.
  void moveCustomer(eng::Vec3 endPos, eng::Object* tableObj);
  // Service starts at the table with `succubus` and the table's buffs: the countdown runs.
  void startHaveBeenServed(MasterData::Param* succubus, TableBuffs* buffs);
  // The press on the payment icon: starts the payment once.
  void eventCollectionDown();

  // Coins of each kind for the payment under way (gold, silver, copper, plain).
  const std::array<int, 4>& coinCounts() const { return coinCounts_; }

  void awake() override;
  void onEnable() override;
  void onApplicationPause(bool paused) override;
  // The floor goes (a story replaces it) or the game ends with the guest still here.
  void onDestroy() override;
  void onApplicationQuit() override;
  bool receive(const std::string& message) override;

 private:
  void startMoveTween(eng::Vec3 endPos, eng::ObjectRef tableObj);
  void arrive(eng::ObjectRef tableObj);
  eng::Routine staminaSubtraction();
  eng::Routine collectMoney();
  // Steps that end a payment: the money to the register, the roster slot and the table freed,
  // the customer removed and the drop slot cleared.
  void finishPayment();
  // A pressed bill is banked; a service not yet paid for gives its stamina back. Once.
  void settleOnLeaving();
  void playEffect(const std::string& key);

  eng::ObjectRef collectionIconObj_;
  eng::ObjectRef coinEf_;
  std::array<eng::ObjectRef, 4> coinObjList_;
  // The succubus serving and her table's buffs, from the start of the service.
  MasterData::Param* server_ = nullptr;
  eng::Ref<TableBuffs> buffs_;
  eng::DateTime elapsedTime_ = eng::kDateTimeMin;
  float secondsAway_ = 0;
  eng::ObjectRef staminaText_;
  eng::ObjectRef staminaBar_;
  eng::ObjectRef mainCanvas_;
  eng::Ref<eng::Image> door_;
  eng::ObjectRef getMoneyObj_;
  eng::ObjectRef sitObj_;
  std::vector<eng::ObjectRef> adventurerWalkList_;
  std::vector<eng::ObjectRef> adventurerSitList_;
  eng::ObjectRef animeWalkObj_;
  eng::ObjectRef animeSitObj_;
  eng::ObjectRef timeSavingObj_;
  std::array<int, 4> coinCounts_{};
  bool inGame_ = false;
  bool inService_ = false;

  // The payment computed at the press, kept so that a payment cut short by leaving the floor
  // is finished with the same amount.
  int totalAmount_ = 0;
  bool paid_ = false;
  bool settled_ = false;
};

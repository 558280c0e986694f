#pragma once
// A table's skills, on its drop slot: applies the skill the circle chose to the table's buffs
// (money multipliers, attribute advantages, seconds off the service, looks), each with its buff
// icon, its effect and its cost in the serving succubus's skill points, or runs the roulette,
// which pays her level × 1000 gold on a win. The customer at the table consumes the buffs.
//
// The roulette: mask and slot machine at once, the win or loss at 3.2 s, slot and mask gone at
// 5 s. Its point is spent and saved at the start; should the table close (or the floor be left)
// before the result, the result is settled there and then, so that a win is paid exactly once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/MasterData.h"

namespace eng {
class Animator;
}  // namespace eng
class ShopFloor;
class TableBuffs;

class CommonSkills : public eng::ComponentT<CommonSkills> {
 public:
  // The succubus using the skill; set by the circle before the skill runs.
  MasterData::Param* succubusParam = nullptr;
  // The drop slot the roulette runs on; set by the table's skill button.
  eng::ObjectRef selectedObject;
  // Set in the scene: the effects shown with the money, attribute and time icons, the mask over
  // the screen while the roulette runs, and the floor that banks its payout.
  eng::ObjectRef effYellow;
  eng::ObjectRef effRed;
  eng::ObjectRef effGreen;
  eng::ObjectRef slotMaskWindow;
  eng::Ref<ShopFloor> floor;

  // Readies the icons and buffs of `selectionObject` and runs the skill of that id; ids that
  // name no effect do nothing and cost nothing.
  void isWhichSkillInvoked(const MasterData::Param& selectedSkill, eng::Object* selectionObject);

  // The effects, on the table readied last.
  void doDrinkBag();
  void doDesignation();
  void doChip();
  void youColorMe();
  void charm();
  void charmWhip();
  void allSuck();
  // Reached only from the scene: no skill id selects them.
  void fireProtection();
  void windProtection();
  void waterProtection();
  void makeover();
  void makeup();
  void devilAura();

  void skillSlotInvocating();
  // Saves the Succubus table.
  void save();

  // A roulette is showing, from the start until the slot goes at 5 s.
  bool rouletteShowing() const { return showing_; }

  void onEnable() override;
  void onDisable() override;

 private:
  enum class Icon { Coin, Attribute, Time };
  // Shows the icon and effect, plays the effect sound and spends `cost` points (none: no
  // spending and no save).
  void takeEffect(Icon icon, int cost);
  // Sets the buff of the table readied last, then takes the effect.
  template <class T>
  void assign(T TableBuffs::*field, T value, Icon icon, int cost);
  eng::Routine slotResult(float waitTime);
  eng::Routine slotEnd(float waitTime);
  // The win (or loss) of the roulette under way, once; `show` plays it, otherwise only the
  // gold is paid.
  void settleRoulette(bool show);
  void hideRoulette();
  void playEffect(const std::string& key);

  eng::Ref<TableBuffs> selectedBuffTarget_;
  eng::ObjectRef upCoin_;
  eng::ObjectRef upAttribute_;
  eng::ObjectRef upTime_;
  eng::ObjectRef slotGameObj_;
  eng::Ref<eng::Animator> slotGameAnima_;
  eng::ObjectRef getMoneyObj_;
  // The roulette drawn and not yet settled: whether it wins and what it pays.
  bool resultDue_ = false;
  bool win_ = false;
  int payout_ = 0;
  bool showing_ = false;
};

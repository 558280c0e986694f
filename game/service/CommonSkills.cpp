#include "game/service/CommonSkills.h"
#include "game/names/MainGameNames.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/service/DropSlot.h"
#include "game/service/ShopFloor.h"
#include "game/service/TableBuffs.h"
#include "game/sound/AudioUtil.h"

namespace {

constexpr float kSlotResultSeconds = 3.2f;
constexpr float kSlotEndSeconds = 5.0f;
constexpr int kPayoutPerLevel = 1000;

void setIconShown(const eng::ObjectRef& icon, bool shown) {
  if (!icon) return;
  if (auto* image = icon->getComponent<eng::Image>()) image->setEnabled(shown);
}

}  // namespace

void CommonSkills::playEffect(const std::string& key) {
  AudioUtil::playEffect(runtime(), key, float(playerrow::effectsAttenuation()));
}

void CommonSkills::save() {
  if (UserData* ud = UserData::instance()) ud->setSaveSuccubus();
}

void CommonSkills::isWhichSkillInvoked(const MasterData::Param& selectedSkill,
                                       eng::Object* selectionObject) {
  if (!selectionObject) return;
  upCoin_ = selectionObject->find(names::main_game::kUpCoinPath);
  upAttribute_ = selectionObject->find(names::main_game::kUpAttributePath);
  upTime_ = selectionObject->find(names::main_game::kUpTimePath);
  selectedBuffTarget_ = selectionObject->getComponent<TableBuffs>();

  switch (selectedSkill.id) {
    case 1:
      return doDrinkBag();
    case 2:
      return doDesignation();
    case 3:
      return doChip();
    case 10:
      return youColorMe();
    case 20:
      return charm();
    case 21:
      return charmWhip();
    case 22:
      return allSuck();
    default:
      return;
  }
}

void CommonSkills::takeEffect(Icon icon, int cost) {
  const eng::ObjectRef* shown[] = {&upCoin_, &upAttribute_, &upTime_};
  const eng::ObjectRef* effects[] = {&effYellow, &effRed, &effGreen};
  setIconShown(*shown[int(icon)], true);
  eng::setShown(*effects[int(icon)], true);
  playEffect("EFF_SE");
  if (cost == 0 || !succubusParam) return;
  // No floor: a skill dearer than her points leaves them below zero.
  succubusParam->skill_now -= cost;
  save();
}

template <class T>
void CommonSkills::assign(T TableBuffs::*field, T value, Icon icon, int cost) {
  if (!selectedBuffTarget_) return;
  // Assigned, not added: a second use of the same skill replaces the first.
  selectedBuffTarget_.get()->*field = value;
  takeEffect(icon, cost);
}

void CommonSkills::doDrinkBag() {
  assign(&TableBuffs::drinkBack, 2.0f, Icon::Coin, 2);
}
void CommonSkills::doDesignation() {
  assign(&TableBuffs::designation, 3.0f, Icon::Coin, 2);
}
void CommonSkills::doChip() {
  assign(&TableBuffs::chip, 4.0f, Icon::Coin, 3);
}
void CommonSkills::youColorMe() {
  assign(&TableBuffs::youColorMe, 4, Icon::Attribute, 3);
}
void CommonSkills::charm() {
  assign(&TableBuffs::charm, 30, Icon::Time, 2);
}
void CommonSkills::charmWhip() {
  assign(&TableBuffs::charmWhip, 60, Icon::Time, 2);
}
void CommonSkills::allSuck() {
  assign(&TableBuffs::allSuck, 120, Icon::Time, 3);
}
void CommonSkills::fireProtection() {
  assign(&TableBuffs::fireProtection, 1, Icon::Attribute, 2);
}
void CommonSkills::windProtection() {
  assign(&TableBuffs::windProtection, 1, Icon::Attribute, 2);
}
void CommonSkills::waterProtection() {
  assign(&TableBuffs::waterProtection, 1, Icon::Attribute, 2);
}
void CommonSkills::makeover() {
  assign(&TableBuffs::makeover, 1.5f, Icon::Attribute, 0);
}
void CommonSkills::makeup() {
  assign(&TableBuffs::makeup, 2.0f, Icon::Attribute, 0);
}
void CommonSkills::devilAura() {
  assign(&TableBuffs::devilAura, 4.0f, Icon::Attribute, 0);
}

void CommonSkills::skillSlotInvocating() {
  if (!selectedObject || !succubusParam) return;
  // A roulette still due here is settled before the next one draws.
  settleRoulette(false);
  stopAllRoutines();

  eng::setShown(slotMaskWindow, true);
  slotGameObj_ = selectedObject->find(names::main_game::kSlotGame);
  eng::Object* image =
      slotGameObj_ ? slotGameObj_->find(names::main_game::kSlotGameImage) : nullptr;
  slotGameAnima_ = image ? image->getComponent<eng::Animator>() : nullptr;
  eng::setShown(slotGameObj_, true);
  getMoneyObj_ =
      slotGameObj_ ? slotGameObj_->find(names::main_game::kGetSlotMoneyAnimation) : nullptr;
  eng::setShown(getMoneyObj_, false);
  // The ratchet is a loop: it runs while the reels spin and stops with them.
  if (AudioUtil* audio = AudioUtil::instance(runtime())) {
    audio->play("SlotRotation_SE", AudioUtil::AudioType::SE, nullptr, false, true);
    audio->setSeVolume(float(playerrow::effectsAttenuation()));
  }

  const int r = runtime().random().range(0, 10);
  win_ = r >= 6;
  payout_ = succubusParam->level_now * kPayoutPerLevel;
  resultDue_ = true;
  if (slotGameAnima_) slotGameAnima_->setBool(win_ ? "SlotWin" : "SlotLosing", true);

  showing_ = true;
  startRoutine(slotResult(kSlotResultSeconds));
  startRoutine(slotEnd(kSlotEndSeconds));

  succubusParam->skill_now -= 1;
  save();

  // Chosen as the table closed (its customer paid during the cut-in): nothing here can play
  // it, so it is settled at once rather than left with the mask up.
  if (!object()->activeInHierarchy()) {
    settleRoulette(false);
    hideRoulette();
  }
}

eng::Routine CommonSkills::slotResult(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  settleRoulette(true);
}

eng::Routine CommonSkills::slotEnd(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  hideRoulette();
}

void CommonSkills::settleRoulette(bool show) {
  if (!resultDue_) return;
  resultDue_ = false;
  if (AudioUtil* audio = AudioUtil::instance(runtime()))
    audio->stop("SlotRotation_SE", AudioUtil::AudioType::SE);
  if (!win_) {
    if (show) playEffect("SlotLosing_SE");
    return;
  }
  if (show) playEffect("SlotWin_SE");
  if (ShopFloor* shop = floor.get()) shop->bankPayment(payout_);
  if (!show) return;
  if (getMoneyObj_)
    if (eng::Object* text = getMoneyObj_->find(names::main_game::kMoneySlotAnimationText))
      if (auto* label = text->getComponent<eng::Label>()) label->text = std::to_string(payout_);
  eng::setShown(getMoneyObj_, true);
  playEffect("MONEY_GET_SE");
}

void CommonSkills::hideRoulette() {
  eng::setShown(slotGameObj_, false);
  eng::setShown(slotMaskWindow, false);
  showing_ = false;
}

void CommonSkills::onEnable() {
  // Only a table opening for a new customer starts clean; coming back to a table in service
  // (from another screen) keeps what its skills show.
  auto* drop = object()->getComponent<DropSlot>();
  if (drop && !drop->canSlotSet) return;
  eng::setShown(slotGameObj_, false);
  setIconShown(upCoin_, false);
  if (upCoin_) eng::setShown(effYellow, false);
  setIconShown(upAttribute_, false);
  if (upAttribute_) eng::setShown(effRed, false);
  setIconShown(upTime_, false);
  if (upTime_) eng::setShown(effGreen, false);
}

void CommonSkills::onDisable() {
  // The table closed or the floor was left mid-spin: the win is paid now, and the mask and
  // the slot go with it.
  settleRoulette(false);
  if (showing_) hideRoulette();
}

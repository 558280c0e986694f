/*
 * Writes gold, target and stamina into labels found by name among the object's children. Stamina
 * is polled each frame, while gold changes only when showGold or countUp is called. Both share
 * score_, which holds the total being counted towards, not the number on screen.
 */
#include "game/shop/StatusBar.h"
#include "game/names/MainGameNames.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"

namespace {

eng::Ref<eng::Label> childLabel(eng::Object* parent, const char* name) {
  eng::Object* o = parent->find(name);
  return o ? o->getComponent<eng::Label>() : nullptr;
}

}  // namespace

void StatusBar::awake() {
  findLabels();
}

void StatusBar::update() {
  UserData* ud = UserData::instance();
  if (!staminaNameText_ || !ud || ud->player.empty()) return;
  const MasterData::Param& p = ud->player[0];
  staminaNameText_->text = std::to_string(p.stamina_limit) + "/" + std::to_string(p.stamina_now);
}

void StatusBar::showGold(long long gold) {
  // The controller may ask before this bar has woken up.
  if (!moneyText_) findLabels();
  // Without this, a running count-up would overwrite the new figure on its next step.
  stopAllRoutines();
  score_ = gold;
  showMoney(gold);
}

void StatusBar::countUp(long long amount) {
  // score_ moves to the end at once: at 1000, countUp(500) runs 1000 to 1500, and a countUp(200)
  // right after it starts at 1500 and ends at 1700.
  const long long from = score_;
  score_ += amount;
  startRoutine(scoreAnimation(from, score_, 2));
}

void StatusBar::showTarget(int gold) {
  if (!moneylimitText_) findLabels();
  if (moneylimitText_) moneylimitText_->text = std::to_string(gold) + "G";
}

void StatusBar::showRecovery(const std::string& text) {
  if (upToStaminaRecovery_) upToStaminaRecovery_->text = text;
}

eng::Routine StatusBar::scoreAnimation(long long from, long long to, float time) {
  float elapsedTime = 0;
  while (elapsedTime < time) {
    // In whole gold: a float total drifts past 16,777,216.
    const float rate = elapsedTime / time;
    // From 1000 to 1500 over 2 s, 0.5 s in gives a rate of 0.25 and shows 1125; fractions are cut
    // off.
    showMoney(from + static_cast<long long>(static_cast<double>(to - from) * rate));
    elapsedTime += runtime().time().deltaTime;
    co_await eng::WaitForSeconds{0.01};
  }
  // The loop stops before the rate reaches 1, so the exact total is written here.
  showMoney(to);
}

void StatusBar::findLabels() {
  moneyText_ = childLabel(object(), names::main_game::kMoneyText);
  moneylimitText_ = childLabel(object(), names::main_game::kMoneyLimitText);
  staminaNameText_ = childLabel(object(), names::main_game::kStaminaNameText);
  upToStaminaRecovery_ = childLabel(object(), names::main_game::kUpToStaminaRecovery);
}

void StatusBar::showMoney(long long value) {
  if (moneyText_) moneyText_->text = CommonFunction::withComma(value) + "G";
}

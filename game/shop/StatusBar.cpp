#include "game/shop/StatusBar.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"

namespace {
MasterData::Param& player() {
  return UserData::instance()->player[0];
}

eng::Ref<eng::Label> childLabel(eng::Object* parent, const char* name) {
  eng::Object* o = parent->find(name);
  return o ? o->getComponent<eng::Label>() : nullptr;
}
}  // namespace

void StatusBar::awake() {
  findLabels();
  showMoney(player().money);
  score_ = float(player().money);
}

void StatusBar::onEnable() {
  showMoney(player().money);
  score_ = float(player().money);
}

void StatusBar::update() {
  const MasterData::Param& p = player();
  if (staminaNameText_)
    staminaNameText_->text = std::to_string(p.stamina_limit) + "/" + std::to_string(p.stamina_now);
}

void StatusBar::setStatus(const std::vector<MasterData::Param*>& allStoryList) {
  // The shop controller may ask before this bar has woken up.
  if (!moneyText_) findLabels();
  money = player().money;
  if (moneylimitText_ && !allStoryList.empty())
    moneylimitText_->text = std::to_string(allStoryList.back()->money) + "G";
  moneyText_ = childLabel(object(), "MoneyText");
  showMoney(money);
}

void StatusBar::saveMoney(int num) {
  if (money >= 2000000001) return;
  startRoutine(scoreAnimation(float(num), 2));
  player().money += num;
  UserData::instance()->setSavePlayer();
}

eng::Routine StatusBar::scoreAnimation(float addScore, float time) {
  float befor = score_;
  float after = score_ + addScore;
  score_ = after;
  float elapsedTime = 0;
  while (elapsedTime < time) {
    float rate = elapsedTime / time;
    showMoney(static_cast<long long>(befor + (after - befor) * rate));
    elapsedTime += runtime().time().deltaTime;
    co_await eng::WaitForSeconds{0.01};
  }
  showMoney(static_cast<long long>(after));
}

void StatusBar::findLabels() {
  moneyText_ = childLabel(object(), "MoneyText");
  moneylimitText_ = childLabel(object(), "MoneylimitText");
  staminaNameText_ = childLabel(object(), "StaminaNameText");
  upToStaminaRecovery = childLabel(object(), "UpToStaminaRecovery");
}

void StatusBar::showMoney(long long value) {
  if (moneyText_) moneyText_->text = CommonFunction::withComma(value) + "G";
}

#include "game/shop/StatusBar.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"

namespace {
MasterData::Param& player() {
  return UserData::Instance()->Player[0];
}

eng::Ref<eng::Label> childLabel(eng::Object* parent, const char* name) {
  eng::Object* o = parent->find(name);
  return o ? o->getComponent<eng::Label>() : nullptr;
}
}  // namespace

void StatusBar::awake() {
  findLabels();
  showMoney(player().money);
  score = float(player().money);
}

void StatusBar::onEnable() {
  showMoney(player().money);
  score = float(player().money);
}

void StatusBar::update() {
  const MasterData::Param& p = player();
  if (staminaNameText)
    staminaNameText->text = std::to_string(p.stamina_limit) + "/" + std::to_string(p.stamina_now);
}

void StatusBar::SetStatus(const std::vector<MasterData::Param*>& allStoryList) {
  // The shop controller may ask before this bar has woken up.
  if (!moneyText) findLabels();
  Money = player().money;
  if (moneylimitText && !allStoryList.empty())
    moneylimitText->text = std::to_string(allStoryList.back()->money) + "G";
  moneyText = childLabel(object(), "MoneyText");
  showMoney(Money);
}

void StatusBar::SaveMoney(int num) {
  if (Money >= 2000000001) return;
  startRoutine(ScoreAnimation(float(num), 2));
  player().money += num;
  UserData::Instance()->SetSavePlayer();
}

eng::Routine StatusBar::ScoreAnimation(float addScore, float time) {
  float befor = score;
  float after = score + addScore;
  score = after;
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
  moneyText = childLabel(object(), "MoneyText");
  moneylimitText = childLabel(object(), "MoneylimitText");
  staminaNameText = childLabel(object(), "StaminaNameText");
  UpToStaminaRecovery = childLabel(object(), "UpToStaminaRecovery");
}

void StatusBar::showMoney(long long value) {
  if (moneyText) moneyText->text = CommonFunction::WithComma(value) + "G";
}

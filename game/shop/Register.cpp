#include "game/shop/Register.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "game/data/UserData.h"
#include "game/shop/StatusBar.h"
#include "game/sound/AudioUtil.h"

namespace {
int tutorialProgress() {
  return UserData::Instance()->Player[0].stamina_magnification;
}

void showGrade(eng::Object* o, const std::vector<std::string>& sprites, int grade) {
  if (!o || grade >= int(sprites.size())) return;
  if (auto* image = o->getComponent<eng::Image>()) image->sprite = sprites[grade];
}

// Rings from the start on every tap, even when the previous ring is still playing.
void ring(eng::Object* o, const char* state) {
  if (!o) return;
  if (auto* anim = o->getComponent<eng::Animator>()) anim->play(state, 0, 0.0f);
}

// The register's sounds keep whatever effect volume is set.
void playEffect(eng::Runtime& rt, const char* key) {
  if (AudioUtil* audio = AudioUtil::Instance(rt))
    audio->Play(key, AudioUtil::AudioType::SE, nullptr, false, false);
}
}  // namespace

void Register::start() {
  if (BarImage) BarImage->setFillAmount(0);
  eng::Object* bar = runtime().find("TopField/StatusBar");
  statusObj = bar ? bar->getComponent<StatusBar>() : nullptr;
  int grade = GradeFor(tutorialProgress());
  showGrade(RegisterObj.get(), RegisterGrade, grade);
  showGrade(RegisterTopObj.get(), RegisterTopGrade, grade);
  if (GetMoneyAnimation) GetMoneyAnimation->setActive(false);
}

void Register::onDisable() {
  // Leaving the floor stops the routine that hides the payout text; hide it now instead of
  // leaving it up until the next payout.
  if (GetMoneyAnimation) GetMoneyAnimation->setActive(false);
}

void Register::tapRegister() {
  eng::Runtime& rt = runtime();
  playEffect(rt, "REGISTER_SE");
  ring(RegisterObj.get(), "Register");
  ring(RegisterTopObj.get(), "RegisterTop");

  if (!BarImage) return;
  BarImage->setFillAmount(std::min(BarImage->fillAmount() + 0.07f, 1.0f));
  if (BarImage->fillAmount() < 1.0f) {
    if (RegisterBar) RegisterBar->setActive(true);
    return;
  }
  BarImage->setFillAmount(0);
  if (RegisterBar) RegisterBar->setActive(false);

  int amount = PayoutFor(tutorialProgress());
  if (statusObj) {
    statusObj->Money = int(
        std::clamp<long long>(static_cast<long long>(statusObj->Money) + amount, INT_MIN, INT_MAX));
    statusObj->SaveMoney(amount);
  }
  if (GetMoneyText) GetMoneyText->text = "+ " + std::to_string(amount);
  if (GetMoneyAnimation) GetMoneyAnimation->setActive(true);
  playEffect(rt, "MONEY_DROP_SE");
  playEffect(rt, "MONEY_GET_SE");
  startRoutine(DelayMethod(2));
}

eng::Routine Register::DelayMethod(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  if (GetMoneyAnimation) GetMoneyAnimation->setActive(false);
}

int Register::GradeFor(int t) {
  if (t >= 0 && t <= 2) return 0;
  if (t == 3 || t == 4) return 1;
  return 2;
}

int Register::PayoutFor(int t) {
  return t <= 4 ? 100 * t + 100 : 500 * t + 500;
}

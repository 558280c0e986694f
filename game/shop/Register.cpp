#include "game/shop/Register.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "game/data/PlayerRow.h"
#include "game/service/ShopFloor.h"
#include "game/sound/AudioUtil.h"

namespace {
int tutorialProgress() {
  return playerrow::tutorialStep();
}

void showGrade(eng::Object* o, const std::vector<std::string>& sprites, int grade) {
  // A grade beyond the list leaves the sprite as laid out.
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
  if (AudioUtil* audio = AudioUtil::instance(rt))
    audio->play(key, AudioUtil::AudioType::SE, nullptr, false, false);
}
}  // namespace

void Register::start() {
  if (barImage) barImage->setFillAmount(0);
  int grade = gradeFor(tutorialProgress());
  showGrade(registerObj.get(), registerGrade, grade);
  showGrade(registerTopObj.get(), registerTopGrade, grade);
  if (getMoneyAnimation) getMoneyAnimation->setActive(false);
}

void Register::onDisable() {
  // Leaving the floor stops the routine that hides the payout text; hide it now instead of
  // leaving it up until the next payout.
  if (getMoneyAnimation) getMoneyAnimation->setActive(false);
}

void Register::tapRegister() {
  eng::Runtime& rt = runtime();
  playEffect(rt, "REGISTER_SE");
  ring(registerObj.get(), "Register");
  ring(registerTopObj.get(), "RegisterTop");

  if (!barImage) return;
  barImage->setFillAmount(std::min(barImage->fillAmount() + 0.07f, 1.0f));
  if (barImage->fillAmount() < 1.0f) {
    if (registerBar) registerBar->setActive(true);
    return;
  }
  barImage->setFillAmount(0);
  if (registerBar) registerBar->setActive(false);

  int amount = payoutFor(tutorialProgress());
  if (ShopFloor* shop = floor.get()) shop->bankPayment(amount);
  if (getMoneyText) getMoneyText->text = "+ " + std::to_string(amount);
  if (getMoneyAnimation) getMoneyAnimation->setActive(true);
  playEffect(rt, "MONEY_DROP_SE");
  playEffect(rt, "MONEY_GET_SE");
  startRoutine(delayMethod(2));
}

eng::Routine Register::delayMethod(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  if (getMoneyAnimation) getMoneyAnimation->setActive(false);
}

int Register::gradeFor(int t) {
  if (t >= 0 && t <= 2) return 0;
  if (t == 3 || t == 4) return 1;
  return 2;
}

int Register::payoutFor(int t) {
  return t <= 4 ? 100 * t + 100 : 500 * t + 500;
}

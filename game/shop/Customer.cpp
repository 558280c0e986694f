/*
 * Carries one customer from the door to payment. setGuestInitial prepares the figures and labels,
 * moveCustomer walks the customer in, and arrive seats them. startHaveBeenServed starts the
 * staminaSubtraction countdown, whose end shows the collection icon; the EventCollectionDown
 * message then runs collectMoney, and finishPayment banks the gold, frees the table and destroys
 * the object. Leaving the floor or the game can interrupt this, so onEnable resumes or completes
 * it and settleOnLeaving closes the account. paymentFlag marks a payment begun and paid_ one
 * banked, which together prevent double payment.
 */
#include "game/shop/Customer.h"
#include "game/names/MainGameNames.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerRow.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "game/service/ShopFloor.h"
#include "game/service/TableBuffs.h"
#include "game/shop/AdventurerFigures.h"
#include "game/sound/AudioUtil.h"

namespace {

constexpr float kWalkDownSeconds = 3;
constexpr float kWalkAcrossSeconds = 2;
constexpr float kServiceStep = 0.1f;

void setText(eng::Object* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->getComponent<eng::Label>()) label->text = text;
}

// A figure's animator sits on its first child; it plays only when that child is shown itself.
eng::Animator* figureAnimator(eng::Object* first) {
  // Returning null for a hidden child lets callers skip the animation instead of playing it on an
  // inactive figure.
  if (!first || !first->activeSelf()) return nullptr;
  return first->getComponent<eng::Animator>();
}

float seVolume() {
  return float(playerrow::effectsAttenuation());
}

// A clone of list[index] below parent, or none (with one line on stderr) when the index runs
// past the list.
eng::Object* cloneFigure(eng::Runtime& rt, const std::vector<eng::ObjectRef>& list, int index,
                         eng::Object* parent, const char* what) {
  eng::Object* tmpl = index >= 0 && index < int(list.size()) ? list[index].get() : nullptr;
  if (!tmpl) {
    std::fprintf(stderr, "customer: no %s figure %d (%zu templates); none shown\n", what, index,
                 list.size());
    return nullptr;
  }
  return rt.instantiate(*tmpl, parent, false);
}

}  // namespace

void Customer::playEffect(const std::string& key) {
  AudioUtil::playEffect(runtime(), key, seVolume());
}

void Customer::setGuestInitial(MasterData::Param* customerData) {
  eng::Object* self = object();
  // Looked up and hidden before the null check, so the money display is out of sight even for a
  // customer without a row.
  getMoneyObj_ = self->find(names::main_game::kGetMoneyAnimation);
  eng::setShown(getMoneyObj_, false);
  customerParam = customerData;
  if (!customerParam) return;
  const MasterData::Param& row = *customerParam;

  setText(self->find(names::main_game::kNameTextPath), row.name + "Lv." + std::to_string(row.cost));
  if (eng::Object* icon = self->find(names::main_game::kAttributeImagePath))
    if (auto* img = icon->getComponent<eng::Image>()) {
      if (row.attribute >= 0 && row.attribute < int(adventurerAttribute.size()))
        img->sprite = adventurerAttribute[row.attribute];
      else
        std::fprintf(stderr, "customer: no icon for attribute %d; icon left as it was\n",
                     row.attribute);
    }

  staminaText_ = self->find(names::main_game::kStaminaText);
  // Both numbers are the full stamina, as nothing has been served yet; staminaSubtraction later
  // lowers only the second.
  setText(staminaText_.get(),
          std::to_string(row.stamina_now) + " / " + std::to_string(row.stamina_now));
  staminaBar_ = self->find(names::main_game::kStaminaBar);

  collectionIconObj_ = self->find(names::main_game::kRecoveryIcon);
  eng::setShown(collectionIconObj_, false);

  if (eng::Object* holder = self->find(names::main_game::kAnimaAdventurerList))
    if (auto* anime = holder->getComponent<AdventurerFigures>()) {
      adventurerWalkList_ = anime->adventurerWalkAnimeList;
      adventurerSitList_ = anime->adventurerSitAnimeList;
    }
  // Both figures are cloned now, and arrive merely swaps which one shows. A missing template
  // leaves a null figure, which the later steps tolerate.
  animeWalkObj_ = cloneFigure(runtime(), adventurerWalkList_, row.skill_limit, self, "walking");
  animeSitObj_ = cloneFigure(runtime(), adventurerSitList_, row.skill_limit, self, "seated");
  eng::setShown(animeSitObj_, false);

  coinEf_ = self->find(names::main_game::kCoins);
  eng::setShown(coinEf_, false);
  if (coinEf_) {
    const char* coins[4] = {names::main_game::kGoldCoin, names::main_game::kSilverCoin,
                            names::main_game::kCopperCoin, names::main_game::kPlainCoin};
    for (int k = 0; k < 4; ++k) coinObjList_[k] = coinEf_->find(coins[k]);
  }

  if (isSkillHolder) eng::setShown(shineEffect, true);
  eng::setShown(staminaText_, false);
  eng::setShown(staminaBar_, false);
}

void Customer::awake() {
  eng::Runtime& rt = runtime();
  mainCanvas_ = rt.find(names::main_game::kMainCanvas);
  if (eng::Object* door = rt.find(names::main_game::kDoor))
    door_ = door->getComponent<eng::Image>();
}

void Customer::onEnable() {
  if (paymentFlag) {
    // The floor was left while the payment was under way, which stopped it: finish it now with
    // the amount computed at the press, so that no gold is lost and the table is freed.
    if (!paid_) finishPayment();
    return;
  }
  if (elapsedTime_ != eng::kDateTimeMin) {
    // Counts whole seconds since service began, not since the floor was left, because
    // staminaSubtraction starts again from the full stamina. With 60 stamina, 5 taken off by the
    // succubus and 20 seconds elapsed, the countdown resumes at 35.
    secondsAway_ = float(eng::wholeSecondsBetween(elapsedTime_, runtime().now()));
    startRoutine(staminaSubtraction());
    // Shown again, the seated figure starts from its waiting pose; she is still being served.
    if (eng::Animator* anim = figureAnimator(sitObj_.get())) anim->play("enjoy");
  }
}

void Customer::onApplicationPause(bool paused) {
  // Only raises a flag on return to the game; the next countdown tick subtracts timeInGround once
  // and lowers it again.
  if (!paused && inService_) inGame_ = true;
}

void Customer::onDestroy() {
  settleOnLeaving();
}

void Customer::onApplicationQuit() {
  settleOnLeaving();
}

void Customer::settleOnLeaving() {
  // Quitting and destruction both lead here, so settled_ lets the account be closed once. After a
  // normal payment paid_ is already set, and the destroy call in finishPayment changes nothing
  // more.
  if (paid_ || settled_) return;
  settled_ = true;
  if (paymentFlag) {
    paid_ = true;
    // Banks without releasing the table, unlike finishPayment, since the customer is leaving
    // together with the floor or the game.
    if (ShopFloor* shop = floor.get()) shop->bankPayment(totalAmount_);
    return;
  }
  UserData* ud = UserData::instance();
  if (!server_ || !customerParam || !ud || ud->player.empty()) return;
  // Service began but no payment did, so the customer's cost goes back to the player's stamina and
  // is saved. Without a server nothing is given back.
  ud->player[0].stamina_now += customerParam->cost;
  ud->setSavePlayer();
}

bool Customer::receive(const std::string& message) {
  if (message == "EventCollectionDown") return eventCollectionDown(), true;
  return false;
}

void Customer::moveCustomer(eng::Vec3 endPos, eng::Object* tableObj) {
  if (door_) door_->setEnabled(false);
  AudioUtil* audio = AudioUtil::instance(runtime());
  if (audio) audio->play("DOOR_OPEN_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  const int welcome = runtime().random().range(1, 3);
  if (audio) {
    audio->play("irassyaimase" + std::to_string(welcome), AudioUtil::AudioType::SE, nullptr, false,
                false);
    audio->setSeVolume(seVolume());
  }

  eng::setShown(animeWalkObj_, true);
  if (animeWalkObj_)
    if (eng::Animator* anim = figureAnimator(animeWalkObj_->child(0))) anim->play("walk");
  startMoveTween(endPos, tableObj);
}

void Customer::startMoveTween(eng::Vec3 endPos, eng::ObjectRef tableObj) {
  eng::Object* self = object();
  // The walk starts at height 400 above the customer's own x, goes down first and then across. For
  // an endPos of (300, -200) it ends at local y -300 and x 150.
  self->setAnchoredPosition({self->anchoredPosition().x, 400});
  eng::Sequence seq(runtime());
  seq.append(eng::moveLocalY(self, endPos.y - 100, kWalkDownSeconds))
      .append(eng::moveLocalX(self, endPos.x * 0.5f, kWalkAcrossSeconds));
  // The callback holds a Ref rather than a bare this, so a customer destroyed during the walk is
  // not touched when the tween completes.
  eng::Ref<Customer> me(this);
  seq.onComplete([me, tableObj] {
    if (me) me->arrive(tableObj);
  });
}

void Customer::arrive(eng::ObjectRef tableObj) {
  eng::setShown(tableObj, true);
  if (door_) door_->setEnabled(true);
  playEffect("DOOR_CLOSE_SE");
  eng::setShown(animeWalkObj_, false);
  eng::setShown(animeSitObj_, true);
  // Set only on arrival, so both startHaveBeenServed and onEnable must cope with it being empty.
  sitObj_ = animeSitObj_ ? animeSitObj_->child(0) : nullptr;
  if (eng::Animator* anim = figureAnimator(sitObj_.get())) anim->play("sad");
  // Odd-numbered tables turn the seated figure half a circle about y, added to whatever rotation
  // its template has.
  if (tableNum % 2 == 1 && animeSitObj_) {
    eng::Vec3 r = animeSitObj_->localRotation();
    animeSitObj_->setLocalRotation({r.x, r.y + 180, r.z});
  }
}

void Customer::startHaveBeenServed(MasterData::Param* succubus, TableBuffs* buffs) {
  // The start time is what tells onEnable that a countdown exists to resume. The succubus and
  // buffs must be stored before the routine starts, because it reads her time saving at once.
  elapsedTime_ = runtime().now();
  if (sitObj_)
    if (auto* anim = sitObj_->getComponent<eng::Animator>()) anim->play("enjoy");
  server_ = succubus;
  buffs_ = buffs;
  startRoutine(staminaSubtraction());
}

eng::Routine Customer::staminaSubtraction() {
  if (!customerParam) co_return;
  eng::setShown(staminaText_, true);
  eng::setShown(staminaBar_, true);
  const int total = customerParam->stamina_now;
  float nowStamina = float(total);
  const int decreaseStamina = server_ ? server_->stamina_magnification : 0;
  nowStamina -= float(decreaseStamina);
  // A saving of 1 is still subtracted above, but the label appears only from 2 seconds up.
  if (decreaseStamina > 1) {
    timeSavingObj_ = object()->find(names::main_game::kTimeSavingText);
    eng::setShown(timeSavingObj_, true);
    setText(timeSavingObj_.get(), "-" + std::to_string(decreaseStamina) + "秒時短");
  }
  nowStamina -= secondsAway_;
  inService_ = true;

  eng::Object* barObj = object()->find(names::main_game::kStaminaBarImagePath);
  eng::Ref<eng::Image> bar = barObj ? barObj->getComponent<eng::Image>() : nullptr;
  for (bool first = true;; first = false) {
    // The first pass skips the step, so the opening value is displayed before time starts to run.
    if (!first) nowStamina -= kServiceStep;
    // Exactly 0 does not end the service. The deductions below come after this test, so one that
    // takes the count under zero ends the service on the next pass, a tenth of a second later.
    if (nowStamina < 0) {
      eng::setShown(collectionIconObj_, true);
      eng::setShown(staminaText_, false);
      eng::setShown(staminaBar_, false);
      co_return;
    }
    if (Startup* startup = Startup::instance(); startup && startup->serviceSkip) nowStamina -= 100;
    if (TableBuffs* hub = buffs_.get(); hub && hub->phenomenalHours() > 0) {
      nowStamina -= float(hub->phenomenalHours());
      // Reset as soon as it is used, or the same seconds would come off again at each tick.
      hub->hoursDecreaseReset();
    }
    if (inGame_ && inService_) {
      if (UserData* ud = UserData::instance()) nowStamina -= float(ud->timeInGround);
      inGame_ = false;
    }
    setText(staminaText_.get(),
            std::to_string(total) + " / " + std::to_string(static_cast<int>(nowStamina)));
    if (bar && total != 0) bar->setFillAmount(nowStamina / float(total));
    co_await eng::WaitForSecondsRealtime{kServiceStep};
  }
}

void Customer::eventCollectionDown() {
  // The flag is raised on the first press, so further presses during the coin animation cannot
  // start a second payment.
  if (paymentFlag) return;
  startRoutine(collectMoney());
  paymentFlag = true;
}

eng::Routine Customer::collectMoney() {
  eng::Runtime& rt = runtime();
  eng::Random& random = rt.random();
  const int welcome = random.range(1, 3);
  playEffect("arigatou-gozaimasu" + std::to_string(welcome));

  const int coinCount = customerParam ? customerParam->money : 0;
  // One digit per coin kind, from gold down to plain: 123456 drops 1, 2, 3 and 4 coins. Amounts
  // below 100 drop none, and a millions digit is ignored; the coins are for show and do not affect
  // the payment.
  coinCounts_ = {(coinCount / 100000) % 10, (coinCount / 10000) % 10, (coinCount / 1000) % 10,
                 (coinCount / 100) % 10};
  const float effTimeJump = 1.0f;
  const float effTimeMove = 0.5f;
  playEffect("MONEY_DROP_SE");

  eng::Vec2 canvasMin{}, canvasMax{};
  if (mainCanvas_) mainCanvas_->worldRect(canvasMin, canvasMax);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < coinCounts_[k]; ++i) {
      if (!coinObjList_[k]) break;
      eng::Object* coin = rt.instantiate(*coinObjList_[k], object(), false);
      const eng::Vec3 p = coin->localPosition();
      const float dx = random.range(-200.f, 200.f);
      const float dy = random.range(-60.f, 60.f);
      coin->setActive(true);
      eng::Sequence seq(rt);
      seq.append(eng::jumpLocal(coin, {p.x + dx, p.y + dy, 0}, 60, 2, effTimeJump))
          .append(eng::moveWorld(coin, {canvasMax.x, canvasMax.y, 0}, effTimeMove));
    }
  }

  MasterData::Param* serving = server_;
  if (isSkillHolder) {
    eng::setShown(skillItem, true);
    playEffect("SKILL_GET_SE");
    // A point is earned only up to 3, the number the circle's third entry needs. A succubus whose
    // skill_limit is 0 earns none, though the item is still shown.
    if (serving && serving->skill_now <= 2 && serving->skill_limit != 0) {
      ++serving->skill_now;
      if (UserData* ud = UserData::instance()) ud->setSaveSuccubus();
    }
  }

  float attributeMagnification = 1.0f;
  int winOrLoss = 0;
  const int s = serving ? serving->attribute : 0;
  const int c = customerParam ? customerParam->attribute : 0;
  // Attributes 1 to 3 beat one another in a ring. Succubus 1 against customer 2 gives 4 % 3 = 1, a
  // win at 1.5; against customer 3 it gives 5 % 3 = 2, a loss at 0.5; equal attributes give 0 and
  // leave the factor at 1.
  if (s != 0 && c != 0) winOrLoss = (c + 3 - s) % 3;
  if (winOrLoss == 2) attributeMagnification = 0.5f;
  if (winOrLoss == 1) attributeMagnification = 1.5f;
  if (s == 4) attributeMagnification = 1.5f;
  TableBuffs* hub = buffs_.get();
  // An attribute buff replaces the factor rather than multiplying it, so it turns a loss into 1.5
  // and adds nothing to a win.
  if (hub && (hub->fireProtection == 1 || hub->windProtection == 1 || hub->waterProtection == 1 ||
              hub->youColorMe == 4))
    attributeMagnification = 1.5f;

  // Single precision, in this order, truncated: the amounts players see depend on it.
  const float moneyFactor = serving ? serving->money_magnification : 0.f;
  // Without a succubus the factor is 0 and so is the payment. For example, 1500 money at a factor
  // of 1.5 and a lost match gives 1500 * 1.5 * 0.5 = 1125.
  float amount = static_cast<float>(coinCount) * moneyFactor;
  amount = amount * attributeMagnification;
  totalAmount_ = static_cast<int>(amount);

  if (hub) {
    const float skillMagnification = hub->moneyMagnificationTotal();
    // Only the whole part multiplies: buffs adding up to 2.5 turn 1125 into 2250. A sum below 1 is
    // neither applied nor reset, so it stays for a later payment at this table.
    if (skillMagnification >= 1.0f) {
      hub->magnificationReset();
      totalAmount_ = static_cast<int>(skillMagnification) * totalAmount_;
    }
  }

  eng::setShown(getMoneyObj_, true);
  if (getMoneyObj_) {
    setText(getMoneyObj_->find(names::main_game::kMoneyAnimationText),
            "+" + std::to_string(coinCount));
    std::string boost = " ";
    // The sign tells whether the payment is above or below the base money; the number is the whole
    // payment, not the difference. Equal amounts leave a blank.
    if (coinCount < totalAmount_) boost = "+" + std::to_string(totalAmount_);
    if (totalAmount_ < coinCount) boost = "-" + std::to_string(totalAmount_);
    setText(getMoneyObj_->find(names::main_game::kMoneyBoostAnimationText), boost);
  }

  // Lasts as long as one coin's jump and flight, 1.5 seconds. totalAmount_ is complete before this
  // wait, so onEnable or settleOnLeaving can pay it if the routine never resumes.
  co_await eng::WaitForSeconds{effTimeJump + effTimeMove};
  finishPayment();
}

void Customer::finishPayment() {
  // Banked already when the game ended with the coins in the air.
  if (paid_) return;
  // Set before the floor is called and before destroy, so that settleOnLeaving, run from
  // onDestroy, does not bank the amount again.
  paid_ = true;
  if (ShopFloor* shop = floor.get()) {
    shop->bankPayment(totalAmount_);
    shop->releaseTable(tableNum);
  }
  playEffect("MONEY_GET_SE");
  coinCounts_ = {0, 0, 0, 0};
  // Gone at the end of the frame, which frees the table for the next arrival.
  object()->destroy();
}

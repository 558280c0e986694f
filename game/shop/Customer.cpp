#include "game/shop/Customer.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/TableBuffs.h"
#include "game/shop/AdventurerFigures.h"
#include "game/shop/MainGameCtrl.h"
#include "game/sound/AudioUtil.h"

namespace {

constexpr float kWalkDownSeconds = 3;
constexpr float kWalkAcrossSeconds = 2;
constexpr float kServiceStep = 0.1f;

void setShown(const eng::ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

void setText(eng::Object* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->getComponent<eng::Label>()) label->text = text;
}

// A figure's animator sits on its first child; it plays only when that child is shown itself.
eng::Animator* figureAnimator(eng::Object* first) {
  if (!first || !first->activeSelf()) return nullptr;
  return first->getComponent<eng::Animator>();
}

float seVolume() {
  UserData* ud = UserData::Instance();
  return ud && !ud->Player.empty() ? float(ud->Player[0].number2) : 0.f;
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

void Customer::_playEffect(const std::string& key) {
  AudioUtil::PlayEffect(runtime(), key, seVolume());
}

void Customer::SetGuestInitial(MasterData::Param* customerdata) {
  eng::Object* self = object();
  GetMoneyObj = self->find("GetMoneyAnimation");
  setShown(GetMoneyObj, false);
  CustomerParam = customerdata;
  if (!CustomerParam) return;
  const MasterData::Param& row = *CustomerParam;

  setText(self->find("NmaeArea/NameText"), row.name + "Lv." + std::to_string(row.cost));
  if (eng::Object* icon = self->find("NmaeArea/AttributeImage"))
    if (auto* img = icon->getComponent<eng::Image>()) {
      if (row.attribute >= 0 && row.attribute < int(AdventurerAttribute.size()))
        img->sprite = AdventurerAttribute[row.attribute];
      else
        std::fprintf(stderr, "customer: no icon for attribute %d; icon left as it was\n",
                     row.attribute);
    }

  staminaText = self->find("StaminaText");
  setText(staminaText.get(),
          std::to_string(row.stamina_now) + " / " + std::to_string(row.stamina_now));
  staminaBar = self->find("StaminaBar");

  collectionIconObj = self->find("RecoveryIcon");
  setShown(collectionIconObj, false);

  if (eng::Object* holder = self->find("AnimaAdventurerList"))
    if (auto* anime = holder->getComponent<AdventurerFigures>()) {
      adventurerWalkList = anime->AdventurerWalkAnimeList;
      adventurerSitList = anime->AdventurerSitAnimeList;
    }
  animeWalkObj = cloneFigure(runtime(), adventurerWalkList, row.skill_limit, self, "walking");
  animeSitObj = cloneFigure(runtime(), adventurerSitList, row.skill_limit, self, "seated");
  setShown(animeSitObj, false);

  coinEf = self->find("ShineEf");
  setShown(coinEf, false);
  if (coinEf) {
    const char* names[4] = {"GetGoldEf", "GetSilverEf", "GetCopperEf", "GetCoinEf"};
    for (int k = 0; k < 4; ++k) coinObjList[k] = coinEf->find(names[k]);
  }

  if (IsSkillHolder) setShown(shineEffect, true);
  setShown(staminaText, false);
  setShown(staminaBar, false);
}

void Customer::awake() {
  eng::Runtime& rt = runtime();
  mainCanvas = rt.find("MainCanvas");
  if (eng::Object* door = rt.find("Door")) Door = door->getComponent<eng::Image>();
}

void Customer::onEnable() {
  if (paymentFlag) {
    // The floor was left while the payment was under way, which stopped it: finish it now with
    // the amount computed at the press, so that no gold is lost and the table is freed.
    if (!paid_) _finishPayment();
    return;
  }
  if (elapsedTime != eng::kDateTimeMin) {
    secondsAway = float(eng::wholeSecondsBetween(elapsedTime, runtime().now()));
    startRoutine(_staminaSubtraction());
    // Shown again, the seated figure starts from its waiting pose; she is still being served.
    if (eng::Animator* anim = figureAnimator(SitObj.get())) anim->play("enjoy");
  }
}

void Customer::onApplicationPause(bool paused) {
  if (!paused && InService) inGame = true;
}

bool Customer::receive(const std::string& message) {
  if (message == "EventCollectionDown") return EventCollectionDown(), true;
  return false;
}

void Customer::MoveCustomer(eng::Vec3 endPos, eng::Object* tableObj) {
  if (Door) Door->setEnabled(false);
  AudioUtil* audio = AudioUtil::Instance(runtime());
  if (audio) audio->Play("DOOR_OPEN_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  const int welcome = runtime().random().range(1, 3);
  if (audio) {
    audio->Play("irassyaimase" + std::to_string(welcome), AudioUtil::AudioType::SE, nullptr, false,
                false);
    audio->SetSeVolume(seVolume());
  }

  setShown(animeWalkObj, true);
  if (animeWalkObj)
    if (eng::Animator* anim = figureAnimator(animeWalkObj->child(0))) anim->play("walk");
  _startMoveTween(endPos, tableObj);
}

void Customer::_startMoveTween(eng::Vec3 endPos, eng::ObjectRef tableObj) {
  eng::Object* self = object();
  self->setAnchoredPosition({self->anchoredPosition().x, 400});
  eng::Sequence seq(runtime());
  seq.append(eng::moveLocalY(self, endPos.y - 100, kWalkDownSeconds))
      .append(eng::moveLocalX(self, endPos.x * 0.5f, kWalkAcrossSeconds));
  eng::Ref<Customer> me(this);
  seq.onComplete([me, tableObj] {
    if (me) me->_arrive(tableObj);
  });
}

void Customer::_arrive(eng::ObjectRef tableObj) {
  setShown(tableObj, true);
  if (Door) Door->setEnabled(true);
  _playEffect("DOOR_CLOSE_SE");
  setShown(animeWalkObj, false);
  setShown(animeSitObj, true);
  SitObj = animeSitObj ? animeSitObj->child(0) : nullptr;
  if (eng::Animator* anim = figureAnimator(SitObj.get())) anim->play("sad");
  if (TableNum % 2 == 1 && animeSitObj) {
    eng::Vec3 r = animeSitObj->localRotation();
    animeSitObj->setLocalRotation({r.x, r.y + 180, r.z});
  }
}

void Customer::StartHaveBeenServed(DropSlot* obj) {
  elapsedTime = runtime().now();
  if (SitObj)
    if (auto* anim = SitObj->getComponent<eng::Animator>()) anim->play("enjoy");
  succubusObj = obj;
  startRoutine(_staminaSubtraction());
}

TableBuffs* Customer::_hub() const {
  return succubusObj ? succubusObj->object()->getComponent<TableBuffs>() : nullptr;
}

eng::Routine Customer::_staminaSubtraction() {
  if (!CustomerParam) co_return;
  setShown(staminaText, true);
  setShown(staminaBar, true);
  const int total = CustomerParam->stamina_now;
  float nowStamina = float(total);
  const int decreaseStamina = succubusObj && succubusObj->SuccubusParam
                                  ? succubusObj->SuccubusParam->stamina_magnification
                                  : 0;
  nowStamina -= float(decreaseStamina);
  if (decreaseStamina > 1) {
    TimeSavingObj = object()->find("TimeSavingText");
    setShown(TimeSavingObj, true);
    setText(TimeSavingObj.get(), "-" + std::to_string(decreaseStamina) + "秒時短");
  }
  nowStamina -= secondsAway;
  InService = true;

  eng::Object* barObj = object()->find("StaminaBar/BarImage");
  eng::Ref<eng::Image> bar = barObj ? barObj->getComponent<eng::Image>() : nullptr;
  for (bool first = true;; first = false) {
    if (!first) nowStamina -= kServiceStep;
    if (nowStamina < 0) {
      setShown(collectionIconObj, true);
      setShown(staminaText, false);
      setShown(staminaBar, false);
      co_return;
    }
    if (Startup* startup = Startup::Instance(); startup && startup->ServiceSkip) nowStamina -= 100;
    if (TableBuffs* hub = _hub(); hub && hub->PhenomenalHours() > 0) {
      nowStamina -= float(hub->PhenomenalHours());
      hub->HoursDecreaseReset();
    }
    if (inGame && InService) {
      if (UserData* ud = UserData::Instance()) nowStamina -= float(ud->TimeInGround);
      inGame = false;
    }
    setText(staminaText.get(),
            std::to_string(total) + " / " + std::to_string(static_cast<int>(nowStamina)));
    if (bar && total != 0) bar->setFillAmount(nowStamina / float(total));
    co_await eng::WaitForSecondsRealtime{kServiceStep};
  }
}

void Customer::EventCollectionDown() {
  if (paymentFlag) return;
  startRoutine(_collectMoney());
  paymentFlag = true;
}

eng::Routine Customer::_collectMoney() {
  eng::Runtime& rt = runtime();
  eng::Random& random = rt.random();
  const int welcome = random.range(1, 3);
  _playEffect("arigatou-gozaimasu" + std::to_string(welcome));

  const int coinCount = CustomerParam ? CustomerParam->money : 0;
  coinCounterLits = {(coinCount / 100000) % 10, (coinCount / 10000) % 10, (coinCount / 1000) % 10,
                     (coinCount / 100) % 10};
  const float effTimeJump = 1.0f;
  const float effTimeMove = 0.5f;
  _playEffect("MONEY_DROP_SE");

  eng::Vec2 canvasMin{}, canvasMax{};
  if (mainCanvas) mainCanvas->worldRect(canvasMin, canvasMax);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < coinCounterLits[k]; ++i) {
      if (!coinObjList[k]) break;
      eng::Object* coin = rt.instantiate(*coinObjList[k], object(), false);
      const eng::Vec3 p = coin->localPosition();
      const float dx = random.range(-200.f, 200.f);
      const float dy = random.range(-60.f, 60.f);
      coin->setActive(true);
      eng::Sequence seq(rt);
      seq.append(eng::jumpLocal(coin, {p.x + dx, p.y + dy, 0}, 60, 2, effTimeJump))
          .append(eng::moveWorld(coin, {canvasMax.x, canvasMax.y, 0}, effTimeMove));
    }
  }

  DropSlot* server = succubusObj.get();
  MasterData::Param* serving = server ? server->SuccubusParam : nullptr;
  if (IsSkillHolder) {
    setShown(SkillItem, true);
    _playEffect("SKILL_GET_SE");
    if (serving && serving->skill_now <= 2 && serving->skill_limit != 0) {
      ++serving->skill_now;
      if (UserData* ud = UserData::Instance()) ud->SetSaveSuccubus();
    }
  }

  eng::Object* up = object();
  for (int i = 0; i < 3 && up; ++i) up = up->parent();
  _parent = up;
  succubusParam = serving;

  float attributeMagnification = 1.0f;
  int winOrLoss = 0;
  const int s = succubusParam ? succubusParam->attribute : 0;
  const int c = CustomerParam ? CustomerParam->attribute : 0;
  if (s != 0 && c != 0) winOrLoss = (c + 3 - s) % 3;
  if (winOrLoss == 2) attributeMagnification = 0.5f;
  if (winOrLoss == 1) attributeMagnification = 1.5f;
  if (s == 4) attributeMagnification = 1.5f;
  TableBuffs* hub = _hub();
  if (hub && (hub->FireProtection == 1 || hub->WindProtection == 1 || hub->WaterProtection == 1 ||
              hub->YouColorMe == 4))
    attributeMagnification = 1.5f;

  // Single precision, in this order, truncated: the amounts players see depend on it.
  const float moneyFactor = succubusParam ? succubusParam->money_magnification : 0.f;
  float amount = static_cast<float>(coinCount) * moneyFactor;
  amount = amount * attributeMagnification;
  totalAmount = static_cast<int>(amount);

  if (hub) {
    const float skillMagnification = hub->MoneyMagnificationTotal();
    if (skillMagnification >= 1.0f) {
      hub->MagnificationReset();
      totalAmount = static_cast<int>(skillMagnification) * totalAmount;
    }
  }

  setShown(GetMoneyObj, true);
  if (GetMoneyObj) {
    setText(GetMoneyObj->find("MoneyAnimationText"), "+" + std::to_string(coinCount));
    std::string boost = " ";
    if (coinCount < totalAmount) boost = "+" + std::to_string(totalAmount);
    if (totalAmount < coinCount) boost = "-" + std::to_string(totalAmount);
    setText(GetMoneyObj->find("MoneyBoostAnimationText"), boost);
  }

  co_await eng::WaitForSeconds{effTimeJump + effTimeMove};
  _finishPayment();
}

void Customer::_finishPayment() {
  paid_ = true;
  if (_parent) {
    if (auto* ctrl = _parent->getComponent<MainGameCtrl>()) ctrl->bankPayment(totalAmount);
    if (auto* tab = _parent->getComponent<RosterTabs>())
      tab->BottomSlotOpen(TableNum, succubusParam);
  }
  _playEffect("MONEY_GET_SE");
  coinCounterLits = {0, 0, 0, 0};
  object()->destroy();
  if (succubusObj) succubusObj->DestroyParamData();
}

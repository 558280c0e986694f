#include "game/service/DropSlot.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/ads/AdBonusDialog.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "game/service/RosterSlot.h"
#include "game/service/SuccubusFigures.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "game/sound/AudioUtil.h"

namespace {

eng::Image* childImage(eng::Object* o, const char* name) {
  eng::Object* c = o->find(name);
  return c ? c->getComponent<eng::Image>() : nullptr;
}

eng::Animator* childAnimator(eng::Object* o, const char* name) {
  eng::Object* c = o->find(name);
  return c ? c->getComponent<eng::Animator>() : nullptr;
}

}  // namespace

void DropSlot::awake() {
  headImage = childImage(object(), "HeadImage");
  pointAnima = object()->getComponent<eng::Animator>();
}

void DropSlot::onDisable() {
  // Leaving the floor stops the charge routine; the service was accepted, so charge it now
  // rather than let it go free.
  if (pendingCost_ == 0) return;
  const int cost = pendingCost_;
  pendingCost_ = 0;
  UserData* ud = UserData::Instance();
  if (!ud || ud->Player.empty()) return;
  ud->Player[0].stamina_now -= cost;
  ud->SetSavePlayer();
}

MainGameCtrl* DropSlot::_mainGameCtrl() const {
  eng::Object* o = object();
  for (int i = 0; i < 3 && o; ++i) o = o->parent();
  return o ? o->getComponent<MainGameCtrl>() : nullptr;
}

int DropSlot::_reservedStamina() const {
  int reserved = 0;
  if (eng::Object* parent = object()->parent()) {
    for (eng::Object* slot : parent->children())
      if (auto* drop = slot->getComponent<DropSlot>()) reserved += drop->pendingCost_;
  } else {
    reserved = pendingCost_;
  }
  return reserved;
}

void DropSlot::_playEffect(const std::string& key) {
  UserData* ud = UserData::Instance();
  AudioUtil::PlayEffect(runtime(), key,
                        ud && !ud->Player.empty() ? float(ud->Player[0].number2) : 0.f);
}

void DropSlot::CustomerAcquisition() {
  if (MainGameCtrl* ctrl = _mainGameCtrl())
    AdventurerData = ctrl->CustomerAcquisition(TableNum, object());
}

void DropSlot::onDrop(eng::PointerEventData& e) {
  RosterSlot* dragged = e.pointerDrag ? e.pointerDrag->getComponent<RosterSlot>() : nullptr;
  if (!dragged) return;

  CustomerAcquisition();
  Customer* customer = AdventurerData.get();
  UserData* ud = UserData::Instance();
  if (!customer || !customer->CustomerParam || !ud || ud->Player.empty()) return;

  const int cost = customer->CustomerParam->cost;
  // Services accepted within the last second are not charged yet: their cost is spoken for.
  const int available = ud->Player[0].stamina_now - _reservedStamina();
  Startup* startup = Startup::Instance();
  if ((startup && startup->ToPutStaminaAdEveryTime) || available < cost) {
    if (dialogAdvertising) dialogAdvertising->Initialization();
    return;
  }
  if (!canSlotSet) return;

  if (headImage) headImage->setEnabled(false);
  if (pointAnima) pointAnima->setEnabled(false);
  canSlotSet = false;
  SuccubusParam = dragged->SuccubusParam;
  if (iconImage) iconImage->color = eng::Color::clear();
  if (SkillIsUsable) SkillIsUsable->setActive(SuccubusParam && SuccubusParam->skill_now >= 1);
  pendingCost_ = cost;

  _ladyService();

  startRoutine(_magicCircleReproducing(2.5f));
  startRoutine(_serviceReproducing(2.5f));
  startRoutine(_succbusAnimationReproducing(1.0f));
  startRoutine(_staminaConsumption(1.0f));
}

void DropSlot::_ladyService() {
  if (MainGameCtrl* ctrl = _mainGameCtrl())
    AdventurerData = ctrl->CustomerStart(TableNum, object());
}

eng::Routine DropSlot::_magicCircleReproducing(float waitTime) {
  _playEffect("MAGIC_CHANR_SE");
  eng::Ref<eng::Animator> circle = childAnimator(object(), "DropAnima");
  if (circle) {
    circle->setEnabled(true);
    circle->restartCurrent();
  }
  co_await eng::WaitForSeconds{waitTime};
  if (circle) circle->setEnabled(false);
}

eng::Routine DropSlot::_serviceReproducing(float waitTime) {
  const int s = SuccubusParam ? SuccubusParam->attribute : 0;
  const int c = AdventurerData && AdventurerData->CustomerParam
                    ? AdventurerData->CustomerParam->attribute
                    : 0;
  int winOrLoss = 0;
  if (s != 0 && c != 0) winOrLoss = (c + 3 - s) % 3;
  if (s == 4) winOrLoss = 1;

  if (winOrLoss == 2) {
    upsetImage = childImage(object(), "UpsetAnima");
    if (upsetImage) upsetImage->setEnabled(true);
    co_return;
  }
  if (winOrLoss != 1) co_return;

  serviceImage = childImage(object(), "ServiceAnima");
  if (serviceImage) serviceImage->setEnabled(true);
  serviceAnima = childAnimator(object(), "ServiceAnima");
  if (serviceAnima) serviceAnima->restartCurrent();
  co_await eng::WaitForSeconds{waitTime};
  if (serviceAnima) serviceAnima->setEnabled(true);
}

eng::Routine DropSlot::_succbusAnimationReproducing(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  eng::Object* holder = object()->find("AnimaSuccubusList");
  auto* anime = holder ? holder->getComponent<SuccubusFigures>() : nullptr;
  if (!anime || !SuccubusParam) co_return;
  succubusList = anime->SuccubusAnimeList;
  const int index = SuccubusParam->id - 1;
  eng::Object* tmpl =
      index >= 0 && index < int(succubusList.size()) ? succubusList[index].get() : nullptr;
  if (!tmpl) {
    std::fprintf(stderr, "service: no service animation for succubus id %d (%zu); none shown\n",
                 SuccubusParam->id, succubusList.size());
    co_return;
  }
  animeObj = runtime().instantiate(*tmpl, object(), false);
  // The seated customer at odd tables faces the other way; she turns with it.
  if (TableNum % 2 == 1) {
    eng::Vec3 r = animeObj->localRotation();
    animeObj->setLocalRotation({r.x, r.y + 180, r.z});
  }
}

eng::Routine DropSlot::_staminaConsumption(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  UserData* ud = UserData::Instance();
  const int cost = pendingCost_;
  pendingCost_ = 0;
  if (!ud || ud->Player.empty()) co_return;
  ud->Player[0].stamina_now -= cost;
  ud->SetSavePlayer();
}

void DropSlot::DestroyParamData() {
  if (serviceAnima) {
    serviceAnima->setEnabled(false);
    if (serviceImage) serviceImage->setEnabled(false);
  }
  if (upsetImage) upsetImage->setEnabled(false);
  if (iconImage) iconImage->color = eng::Color::white();
  if (animeObj) animeObj->destroy();
  if (pointAnima) pointAnima->setEnabled(true);
  if (headImage) headImage->setEnabled(true);
  canSlotSet = true;
  if (iconImage) iconImage->sprite.clear();
  object()->setActive(false);
}

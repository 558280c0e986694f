/*
 * Turns a succubus dropped on a table into a running service, and clears the table afterwards. A
 * drop that passes its checks marks the slot taken and holds the cost in pendingCost_; the floor
 * then starts the service, and four routines play it, one of them charging the stamina after a
 * second. The pending cost is the state they share: whichever of the routine, a disable or a quit
 * reaches it first zeroes it, so it is deducted once. Clearing puts the table's pictures back and
 * lets it accept the next drop.
 */
#include "game/service/DropSlot.h"
#include "game/names/MainGameNames.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerRow.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "game/service/RosterSlot.h"
#include "game/service/ShopFloor.h"
#include "game/service/SuccubusFigures.h"
#include "game/service/TableBuffs.h"
#include "game/sound/AudioUtil.h"

namespace {

// Gives null when the child or its component is missing, so callers test the result; `o` itself
// must not be null.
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
  headImage_ = childImage(object(), names::main_game::kHeadImage);
  pointAnima_ = object()->getComponent<eng::Animator>();
}

void DropSlot::onDisable() {
  // Leaving the floor stops the charge routine; the service was accepted, so charge it now
  // rather than let it go free.
  chargePending();
}

void DropSlot::onApplicationQuit() {
  // The customer gives back what her service was charged; charge it first so the two agree.
  chargePending();
}

// The cost is zeroed before the player row is touched, so a second call returns at once without
// saving. With no player row to charge, the cost is dropped rather than kept for later.
void DropSlot::chargePending() {
  if (pendingCost_ == 0) return;
  const int cost = pendingCost_;
  pendingCost_ = 0;
  UserData* ud = UserData::instance();
  if (!ud || ud->player.empty()) return;
  ud->player[0].stamina_now -= cost;
  ud->setSavePlayer();
}

// The parent's children include this slot, so its own cost is in the sum. A slot without a parent
// can only count itself.
int DropSlot::reservedStamina() const {
  int reserved = 0;
  if (eng::Object* parent = object()->parent()) {
    for (eng::Object* slot : parent->children())
      if (auto* drop = slot->getComponent<DropSlot>()) reserved += drop->pendingCost_;
  } else {
    reserved = pendingCost_;
  }
  return reserved;
}

void DropSlot::playEffect(const std::string& key) {
  AudioUtil::playEffect(runtime(), key, float(playerrow::effectsAttenuation()));
}

void DropSlot::onDrop(eng::PointerEventData& e) {
  RosterSlot* dragged = e.pointerDrag ? e.pointerDrag->getComponent<RosterSlot>() : nullptr;
  // The drop counts only for the pointer that owns the drag; another finger released over the
  // table is ignored.
  if (!dragged || !dragged->draggedBy(e.pointerId)) return;

  ShopFloor* shop = floor.get();
  // She serves one table at a time.
  if (!shop || shop->servingTable(dragged->succubusParam) >= 0) return;
  guest_ = shop->guestAt(tableNum);
  UserData* ud = UserData::instance();
  if (!guest_ || !ud || ud->player.empty()) return;

  const int cost = guest_->cost;
  // Services accepted within the last second are not charged yet: their cost is spoken for.
  const int available = ud->player[0].stamina_now - reservedStamina();
  Startup* startup = Startup::instance();
  // With 10 stamina and 4 reserved, 6 are available: a cost of 6 passes, a cost of 7 brings the
  // offer instead. The startup flag brings the offer whatever the stamina.
  if ((startup && startup->toPutStaminaAdEveryTime) || available < cost) {
    shop->offerStamina();
    return;
  }
  if (!canSlotSet) return;

  if (headImage_) headImage_->setEnabled(false);
  if (pointAnima_) pointAnima_->setEnabled(false);
  canSlotSet = false;
  succubusParam = dragged->succubusParam;
  if (iconImage) iconImage->color = eng::Color::clear();
  if (skillIsUsable) skillIsUsable->setActive(succubusParam && succubusParam->skill_now >= 1);
  // Held from here until it is charged, so a drop on a neighbouring table in the meantime already
  // sees less stamina available.
  pendingCost_ = cost;

  // The row handed back replaces the one looked up above; serviceReproducing reads the
  // adventurer's attribute from it, and takes null as attribute 0.
  guest_ = shop->startService(tableNum, succubusParam, object()->getComponent<TableBuffs>());

  startRoutine(magicCircleReproducing(2.5f));
  startRoutine(serviceReproducing(2.5f));
  startRoutine(succubusAnimationReproducing(1.0f));
  startRoutine(staminaConsumption(1.0f));
}

eng::Routine DropSlot::magicCircleReproducing(float waitTime) {
  playEffect("MAGIC_CHANR_SE");
  eng::Ref<eng::Animator> circle = childAnimator(object(), names::main_game::kDropAnima);
  if (circle) {
    circle->setEnabled(true);
    circle->restartCurrent();
  }
  co_await eng::WaitForSeconds{waitTime};
  if (circle) circle->setEnabled(false);
}

eng::Routine DropSlot::serviceReproducing(float waitTime) {
  const int s = succubusParam ? succubusParam->attribute : 0;
  const int c = guest_ ? guest_->attribute : 0;
  int winOrLoss = 0;
  // Attributes 1 to 3 form a ring. For s = 1, c = 2 gives 4 % 3 = 1, the service animation; c = 3
  // gives 5 % 3 = 2, the upset picture; equal attributes give 0 and no reaction. Adding 3 keeps
  // the sum from going negative when s is the larger.
  if (s != 0 && c != 0) winOrLoss = (c + 3 - s) % 3;
  // Attribute 4 gets the service animation with every adventurer, even one of attribute 0, so it
  // overrides the result above.
  if (s == 4) winOrLoss = 1;

  if (winOrLoss == 2) {
    upsetImage_ = childImage(object(), names::main_game::kUpsetAnima);
    if (upsetImage_) upsetImage_->setEnabled(true);
    co_return;
  }
  if (winOrLoss != 1) co_return;

  serviceImage_ = childImage(object(), names::main_game::kServiceAnima);
  if (serviceImage_) serviceImage_->setEnabled(true);
  serviceAnima_ = childAnimator(object(), names::main_game::kServiceAnima);
  if (serviceAnima_) serviceAnima_->restartCurrent();
  co_await eng::WaitForSeconds{waitTime};
  if (serviceAnima_) serviceAnima_->setEnabled(true);
}

eng::Routine DropSlot::succubusAnimationReproducing(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  eng::Object* holder = object()->find(names::main_game::kAnimaSuccubusList);
  auto* anime = holder ? holder->getComponent<SuccubusFigures>() : nullptr;
  if (!anime || !succubusParam) co_return;
  succubusList_ = anime->succubusAnimeList;
  // Ids count from 1 and the list from 0: id 1 takes entry 0. An id outside the list is logged and
  // the service goes on without a figure.
  const int index = succubusParam->id - 1;
  eng::Object* tmpl =
      index >= 0 && index < int(succubusList_.size()) ? succubusList_[index].get() : nullptr;
  if (!tmpl) {
    std::fprintf(stderr, "service: no service animation for succubus id %d (%zu); none shown\n",
                 succubusParam->id, succubusList_.size());
    co_return;
  }
  // Kept in animeObj_ so that destroyParamData can remove the figure when the table is cleared.
  animeObj_ = runtime().instantiate(*tmpl, object(), false);
  // The seated customer at odd tables faces the other way; she turns with it.
  if (tableNum % 2 == 1) {
    eng::Vec3 r = animeObj_->localRotation();
    animeObj_->setLocalRotation({r.x, r.y + 180, r.z});
  }
}

eng::Routine DropSlot::staminaConsumption(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  UserData* ud = UserData::instance();
  // Read after the wait, not passed in at the start, so a cost already charged elsewhere is 0 by
  // now and is not deducted twice.
  const int cost = pendingCost_;
  pendingCost_ = 0;
  if (!ud || ud->player.empty()) co_return;
  ud->player[0].stamina_now -= cost;
  ud->setSavePlayer();
}

void DropSlot::destroyParamData() {
  if (serviceAnima_) {
    serviceAnima_->setEnabled(false);
    if (serviceImage_) serviceImage_->setEnabled(false);
  }
  if (upsetImage_) upsetImage_->setEnabled(false);
  if (iconImage) iconImage->color = eng::Color::white();
  if (animeObj_) animeObj_->destroy();
  if (pointAnima_) pointAnima_->setEnabled(true);
  if (headImage_) headImage_->setEnabled(true);
  canSlotSet = true;
  if (iconImage) iconImage->sprite.clear();
  // Comes last, once the slot is reset for its next use; the onDisable that follows charges any
  // cost still pending.
  object()->setActive(false);
}

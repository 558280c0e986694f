#include "game/service/SkillWindow.h"
#include "game/names/MainGameNames.h"

#include "engine/core/Object.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/ShopFloor.h"
#include "game/service/SkillCircle.h"

void SkillWindow::awake() {
  skillIsUsable = object()->find(names::main_game::kSkillOk);
}

void SkillWindow::onEnable() {
  // Below zero counts as none: a skill dearer than her points can leave them there.
  if ((!touchParameter || touchParameter->skill_now <= 0) && skillIsUsable)
    skillIsUsable->setActive(false);
}

void SkillWindow::update() {
  auto* drop = object()->getComponent<DropSlot>();
  const bool serving = drop && !drop->canSlotSet;
  if (skillButton && skillButton->activeSelf() != serving) skillButton->setActive(serving);
}

void SkillWindow::pressedSuccubusButton() {
  auto* drop = object()->getComponent<DropSlot>();
  ShopFloor* shop = floor.get();
  if (!drop || !shop) return;
  touchParameter = drop->succubusParam;
  if (!shop->guestAt(drop->tableNum) || shop->guestPaying(drop->tableNum)) return;
  if (!touchParameter || touchParameter->skill_limit == 0 || touchParameter->skill_now <= 0) return;
  if (skillIsUsable) skillIsUsable->setActive(false);
  if (drop->canSlotSet) return;
  // A tap while the circle is open (on this table or another) leaves it pointing at the table
  // it was opened for: the skill is hers and goes to her table.
  if (!shop->skillBoardOpen(touchParameter)) return;
  auto* skills = object()->getComponent<CommonSkills>();
  if (skills) skills->selectedObject = object();
  if (skillCircle) skillCircle->getCommonSkills(skills, object());
}

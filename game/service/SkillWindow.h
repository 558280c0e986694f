#pragma once
// A table's skill button, on its drop slot: a tap opens the skill circle for the succubus
// serving there, when she has skill points and her customer has not begun paying. The button
// shows while she serves; its marker "SkillOk" goes at the first tap and stays hidden for the
// rest of the service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/MasterData.h"

class ShopFloor;
class SkillCircle;

class SkillWindow : public eng::ComponentT<SkillWindow> {
 public:
  // The marker that a skill can be used: the child "SkillOk".
  eng::ObjectRef skillIsUsable;
  // The Succubus row of the succubus serving here, taken at the last tap.
  MasterData::Param* touchParameter = nullptr;
  // Set in the scene: the floor and its skill circle, and the button itself, shown while a
  // succubus serves here.
  eng::Ref<ShopFloor> floor;
  eng::Ref<SkillCircle> skillCircle;
  eng::ObjectRef skillButton;

  void pressedSuccubusButton();

  void awake() override;
  void onEnable() override;
  void update() override;
};

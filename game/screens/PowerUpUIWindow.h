#pragma once
// The level-up's result window: her picture and name, her level, service saving and earnings
// before and after, the names of the skills her level has opened, and "スキルGET！！" with its
// sound when this level opened one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class PowerUpUIWindow : public eng::ComponentT<PowerUpUIWindow> {
 public:
  // Set in the scene.
  eng::Ref<eng::Label> succubusName;
  eng::Ref<eng::Image> tachieImage;
  eng::Ref<eng::Label> experienceBefore;
  eng::Ref<eng::Label> experienceAfter;
  eng::Ref<eng::Label> communicationBefore;
  eng::Ref<eng::Label> communicationAfter;
  eng::Ref<eng::Label> profitBefore;
  eng::Ref<eng::Label> profitAfter;
  eng::Ref<eng::Label> skillText2;
  eng::Ref<eng::Label> skillText3;
  eng::Ref<eng::Label> skillGet;
  // The levelled row, set by the controller.
  MasterData::Param* nextLevelData = nullptr;

  // Fills the "before" labels from her row as it is now.
  void showBefore(const MasterData::Param& succubus);
  // Fills the "after" side and the skill lines from nextLevelData.
  void initialization();
  void currentSkillNameAcquisition();
  // The close button: hides the window.
  void uiClose();

  // The earnings multiplier as the labels show it: its shortest decimal text ("1.1").
  static std::string multiplierText(float value);
};

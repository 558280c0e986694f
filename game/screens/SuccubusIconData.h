#pragma once
// One icon of the enhancement grid: a succubus who has joined. A tap shows her in the shared
// detail panel (standing picture, name, the price of her next level, her stats), covers the
// level-up button when she is at her highest level or the gold is short, and makes her the
// screen's selection.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/MasterData.h"

class EnhancementCtrl;

class SuccubusIconData : public eng::ComponentT<SuccubusIconData>,
                         public eng::IPointerClickHandler {
 public:
  // Copied from ImageListData at creation: icons and standing pictures by succubus id - 1.
  std::vector<std::string> succubusIconList;
  std::vector<std::string> succubusTachieList;
  // Her live row, set by the controller.
  MasterData::Param* succubusData = nullptr;
  // The screen's controller, found on the root of the icon's tree at the first tap.
  eng::Ref<EnhancementCtrl> enhancementCtrl;

  void awake() override;
  void start() override;
  void onPointerClick(eng::PointerEventData& e) override;

  // What a tap does: fills the panel from succubusData and selects her.
  void select();

 private:
  void statsAcquisition();

  eng::ObjectRef charData_;
  eng::Ref<eng::Image> charImage_;
  eng::Ref<eng::Animator> charImageAnimator_;
  eng::Ref<eng::Label> charText_;
  eng::Ref<eng::Label> charLevelText_;
  eng::Ref<eng::Image> strengthenButton_;
  eng::ObjectRef nowStatus_;
  eng::Ref<eng::Label> serviceAbbreviated_;
  eng::Ref<eng::Label> profitRate_;
  eng::Ref<eng::Label> skillCount_;
  eng::Ref<eng::Label> totalExp_;
};

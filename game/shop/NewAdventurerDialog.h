#pragma once
// The dialog raised when an adventurer comes in for the first time: picture, name, attribute
// and one star per level. The layout calls ClosingFlag when the entry animation ends (directly
// or as the animation event "ClosingFlag") and CloseSlideOut from the close control.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class NewAdventurerDialog : public eng::ComponentT<NewAdventurerDialog> {
 public:
  eng::Ref<eng::Label> titleText;
  eng::Ref<eng::Label> nameText;
  eng::Ref<eng::Label> attributeText;
  eng::Ref<eng::Image> profileImage;
  eng::Ref<eng::Animator> profileInAnima;   // state "ProfileIn"
  eng::Ref<eng::Animator> profileOutAnima;  // state "ProfileOut"
  // The level stars, one per level.
  std::vector<eng::ObjectRef> starObj;
  // False until the shop controller sets it on its first frame.
  bool isClosed = false;

  // Opens the dialog for the adventurer row `param` (a live row).
  void newCharacterInitialization(MasterData::Param& param);
  // From now on a close request is accepted.
  void closingFlag();
  // A close request.
  void closeSlideOut();

  // Animation events: "ClosingFlag", "CloseSlideOut".
  bool receive(const std::string& message) override;

 private:
  eng::Routine star();

  std::vector<std::string> braveImageList_;
  MasterData::Param* characterData_ = nullptr;
  bool closingFlag_ = false;
};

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
  eng::Ref<eng::Label> TitelText;
  eng::Ref<eng::Label> NameText;
  eng::Ref<eng::Label> AttributeText;
  eng::Ref<eng::Image> ProfileImage;
  eng::Ref<eng::Animator> ProfleInAnima;   // state "ProfileIn"
  eng::Ref<eng::Animator> ProfleOutAnima;  // state "ProfileOut"
  // The level stars, one per level.
  std::vector<eng::ObjectRef> StarObj;
  // False until the shop controller sets it on its first frame.
  bool IsClosed = false;

  // Opens the dialog for the adventurer row `param` (a live row).
  void NewCharacterInitialization(MasterData::Param& param);
  // From now on a close request is accepted.
  void ClosingFlag();
  // A close request.
  void CloseSlideOut();

  // Animation events: "ClosingFlag", "CloseSlideOut".
  bool receive(const std::string& message) override;

 private:
  eng::Routine Star();

  std::vector<std::string> braveImageList;
  MasterData::Param* characterData = nullptr;
  bool closingFlag = false;
};

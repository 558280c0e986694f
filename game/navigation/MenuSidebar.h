#pragma once
// The shop floor's slide-out side menu: a tab that slides five icons in and out, each opening a
// menu screen over the floor behind the loading cover. It notes when the player left, so that
// the floor can grant the stamina regained meanwhile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"

class MenuSidebar : public eng::ComponentT<MenuSidebar> {
 public:
  // Local date and time at which the last menu screen was opened; the smallest value until then.
  eng::DateTime hoursSaveNow = eng::kDateTimeMin;
  // Set to the smallest value whenever hoursSaveNow is set.
  eng::DateTime hoursSaveMinValue = eng::kDateTimeMin;
  // The tab's picture while the icons are in and while they are out (its arrow turns).
  std::string tabClosedSprite;
  std::string tabOpenSprite;

  void awake() override;
  void start() override;

  // The tab's action: slides the icons out or back in.
  void openSideBarOrClose();
  void toMoveUnitOrganization();
  void toEnhancementMove();
  void toMoveMap();
  void toMovePictureBook();
  void toMoveOption();

 private:
  eng::Routine openingAndClosingAnimation();
  void closeSceneMoveSidebar();
  eng::Routine loadCoroutine(std::string move);
  // Starts the move unless the shop controller is off or a dialog holds the floor.
  void moveTo(const char* scene);

  eng::Ref<eng::Button> tabButton_;
  std::vector<eng::ObjectRef> childTransform_;
  bool isOpenSideBar_ = false;
  eng::ObjectRef loadingObj_;
};

#include "game/screens/PowerSlideBar.h"

#include "game/names/EnhancementNames.h"

void PowerSlideBar::slideButton() {
  if (eng::Animator* anim = slideAnima.get())
    anim->play(slideFlag_ ? names::enhancement::kPowerSlideOut : names::enhancement::kPowerSlideIn);
  slideFlag_ = !slideFlag_;
}

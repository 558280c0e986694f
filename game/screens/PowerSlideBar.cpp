#include "game/screens/PowerSlideBar.h"

#include "game/names/EnhancementNames.h"

void PowerSlideBar::slideButton() {
  namespace enh = names::enhancement;
  eng::Animator* anim = slideAnima.get();
  if (!anim) return;
  // A press while the panel is still moving would make it jump: the slide finishes first.
  if ((anim->isInState(enh::kPowerSlideIn) || anim->isInState(enh::kPowerSlideOut)) &&
      anim->normalizedTime() < 1)
    return;
  anim->play(slideFlag_ ? enh::kPowerSlideOut : enh::kPowerSlideIn);
  slideFlag_ = !slideFlag_;
}

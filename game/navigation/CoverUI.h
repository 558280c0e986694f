#pragma once
// The full-screen black loading cover that hides scene moves, with its loading text and logo.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class CoverUI : public eng::ComponentT<CoverUI> {
 public:
  // A fade takes this fraction of the duration asked for, so it is over before the caller's
  // wait of the full duration ends.
  float fadeRate = 0.95f;
  eng::Ref<eng::Image> coverImage;  // the cover picture on this object, looked up at creation
  eng::Ref<eng::Label> loadingText;
  eng::Ref<eng::Image> loadLogo;

  void awake() override;

  // The cover fades in over the screen (black, alpha 0 to 1, easing in), with text and logo.
  void fadeOut(float duration);
  // The cover fades away (alpha 1 to 0, easing out), without text and logo; the image stays
  // enabled, fully transparent.
  void fadeIn(float duration);

 private:
  void fade(float from, float to, float duration, eng::Ease ease);
  eng::Tween fade_;
  eng::Tween extras_[2];  // the text's and the logo's alpha during FadeOut
};

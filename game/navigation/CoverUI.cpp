#include "game/navigation/CoverUI.h"

#include "engine/core/Object.h"

void CoverUI::awake() {
  coverImage = object()->getComponent<eng::Image>();
  if (coverImage) coverImage->setEnabled(false);
  if (loadingText) loadingText->setEnabled(false);
  if (loadLogo) loadLogo->setEnabled(false);
}

void CoverUI::fadeOut(float duration) {
  fade(0, 1, duration, eng::Ease::InQuad);
  // The text and the logo come up with the black rather than ahead of it.
  int i = 0;
  for (eng::Graphic* g : {static_cast<eng::Graphic*>(loadingText.get()),
                          static_cast<eng::Graphic*>(loadLogo.get())}) {
    if (!g) continue;
    g->setEnabled(true);
    g->color.a = 0;
    extras_[i++] = eng::fadeTo(g, 1, fadeRate * duration).setEase(eng::Ease::InQuad);
  }
}

void CoverUI::fadeIn(float duration) {
  if (loadingText) loadingText->setEnabled(false);
  if (loadLogo) loadLogo->setEnabled(false);
  fade(1, 0, duration, eng::Ease::OutQuad);
}

void CoverUI::fade(float from, float to, float duration, eng::Ease ease) {
  eng::Image* image = coverImage.get();
  if (!image) return;
  // A new fade replaces one still running; two tweens on one alpha would fight.
  fade_.kill();
  for (eng::Tween& t : extras_) t.kill();
  image->setEnabled(true);
  image->color = {0, 0, 0, from};
  // While it shows, the cover swallows taps so nothing underneath is pressed mid-move. Once
  // faded away it stays enabled but transparent, and must not block the screen below.
  image->raycastTarget = true;
  fade_ = eng::fadeTo(image, to, fadeRate * duration).setEase(ease);
  if (to <= 0) {
    eng::Ref<eng::Image> ref = image;
    fade_.onComplete([ref] {
      if (ref) ref->raycastTarget = false;
    });
  }
}

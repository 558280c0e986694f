/*
 * On a push, plays the sound chosen by seSetting at the player's effects attenuation, then the
 * press animation on the animator cached in awake.
 */
#include "game/widgets/ButtonDown.h"

#include "engine/core/Object.h"
#include "game/data/PlayerRow.h"
#include "game/sound/AudioUtil.h"

const char* ButtonDown::seKey(SE se) {
  switch (se) {
    case SE::OK_SE:
      return "OK_SE";
    case SE::NG_SE:
      return "NG_SE";
    case SE::CLOSE_SE:
      return "CLOSE_SE";
    case SE::NONE:
      break;
  }
  // Reached for NONE, which buttonPush filters out before asking for a key.
  return "";
}

void ButtonDown::awake() {
  buttonPushAnimation_ = object()->getComponent<eng::Animator>();
}

void ButtonDown::buttonPush() {
  if (seSetting != SE::NONE)
    AudioUtil::playEffect(runtime(), seKey(seSetting), float(playerrow::effectsAttenuation()));
  if (!isButtonAnimation && buttonPushAnimation_ && object()->activeInHierarchy())
    buttonPushAnimation_->play("Push@Up");
}

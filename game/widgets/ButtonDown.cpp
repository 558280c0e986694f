/*
 * Plays a button's click sound at the saved effect attenuation, then its press animation through
 * the animator cached in awake.
 */
#include "game/widgets/ButtonDown.h"

#include "engine/core/Object.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

const char* ButtonDown::SeKey(SE se) {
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
  return "";
}

void ButtonDown::awake() {
  buttonPushAnimation = object()->getComponent<eng::Animator>();
}

void ButtonDown::ButtonPush() {
  if (SeSetting != SE::NONE)
    AudioUtil::PlayEffect(runtime(), SeKey(SeSetting),
                          float(UserData::Instance()->Player[0].number2));
  // A button hidden in the hierarchy skips the animation, though its sound has already been
  // played.
  if (!isbuttonAnimation && buttonPushAnimation && object()->activeInHierarchy())
    buttonPushAnimation->play("Push@Up");
}

#include "game/ads/DialogAdvertising.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/UserData.h"
#include "game/shop/MainGameCtrl.h"
#include "game/sound/AudioUtil.h"

namespace {

MainGameCtrl* shopController(eng::Runtime& rt) {
  eng::Object* ctrl = rt.find("MainCtrl");
  return ctrl ? ctrl->getComponent<MainGameCtrl>() : nullptr;
}

}  // namespace

void DialogAdvertising::awake() {
  // Laid out shown or hidden, the panel stays out of sight until a refused drop opens it.
  if (IsClosed) object()->setActive(false);
}

void DialogAdvertising::Initialization() {
  IsClosed = false;
  object()->setActive(true);
  if (!holding.running()) holding = startRoutine(_holdFloor());
  UserData* ud = UserData::Instance();
  AudioUtil::PlayEffect(runtime(), "NG_SE",
                        ud && !ud->Player.empty() ? float(ud->Player[0].number2) : 0.f);
}

void DialogAdvertising::CloseSlideOut() {
  IsClosed = true;
  object()->setActive(false);
}

void DialogAdvertising::AdvertisingCloseSlideOut() {
  CloseSlideOut();
}

eng::Routine DialogAdvertising::_holdFloor() {
  // The shop controller clears its hold every frame from its own three dialogs; routines run
  // after every update, so setting it again here keeps the side menu shut behind the panel.
  while (!IsClosed) {
    if (MainGameCtrl* ctrl = shopController(runtime())) ctrl->doNotEnterShop = true;
    co_await eng::NextFrame{};
  }
}

bool DialogAdvertising::receive(const std::string& message) {
  if (message == "CloseSlideOut") return CloseSlideOut(), true;
  if (message == "ClosingFlag") return ClosingFlag(), true;
  return false;
}

/*
 * Runs the title screen from its splash to the shop floor. On creation it hides the black cover's
 * image and shows the splash, which a timed routine removes one second after the music starts. The
 * start action then fades the cover in and replaces the title with the floor.
 */
#include "game/navigation/TitleCtrl.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerRow.h"
#include "game/names/StartupNames.h"
#include "game/navigation/CoverUI.h"
#include "game/sound/AudioUtil.h"

namespace {
void setImageEnabled(eng::Object* o, bool enabled) {
  if (!o) return;
  if (auto* image = o->getComponent<eng::Image>()) image->setEnabled(enabled);
}
}  // namespace

void TitleCtrl::awake() {
  loadingObj = runtime().find(names::startup::kLoadingCanvas);
  setImageEnabled(loadingObj.get(), false);
  loading = runtime().find(names::startup::kLoading);
  setImageEnabled(loading.get(), true);
}

void TitleCtrl::start() {
  AudioUtil::playMusic(runtime(), "TITLE_BGM", float(playerrow::musicAttenuation()));
  startRoutine(loadOpen(1));
}

void TitleCtrl::sceneChange() {
  startRoutine(load());
}

eng::Routine TitleCtrl::loadOpen(float seconds) {
  co_await eng::WaitForSeconds{seconds};
  if (eng::Object* o = loading.get()) {
    // Without this the splash would stay over the title.
    setImageEnabled(o, false);
    o->setActive(false);
  }
}

eng::Routine TitleCtrl::load() {
  AudioUtil::playEffect(runtime(), "DECISION_SE", float(playerrow::effectsAttenuation()));
  CoverUI* cover = loadingObj ? loadingObj->getComponent<CoverUI>() : nullptr;
  setImageEnabled(loadingObj.get(), true);
  if (cover) cover->fadeOut(0.7f);
  co_await eng::WaitForSeconds{0.7};
  // The cover is looked up again because it may have gone during the wait.
  if (loadingObj)
    if (auto* c = loadingObj->getComponent<CoverUI>()) c->fadeIn(0.7f);
  runtime().loadSceneAsync("main_game", eng::LoadMode::Single);
}

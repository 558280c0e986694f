/*
 * Moves the game between scenes by laying one over another and taking it off again, and answers
 * small queries over UserData. The route of a story depends on whereFromAdventureWithIs, which
 * must name the scene it started from before moveAdventure is called and until the story ends. For
 * main_game the way back is a fresh single load; for other scenes it is returnTo, which unloads
 * the top scene and reactivates the one beneath.
 */
#include "game/data/CommonFunction.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/names/MainGameNames.h"
#include "game/names/StartupNames.h"
#include "game/sound/AudioUtil.h"

namespace {
// The pointers lead into the table's own vector, so they hold only until that vector reallocates
// or is replaced. A null table gives an empty list.
std::vector<MasterData::Param*> opened(std::vector<MasterData::Param>* rows) {
  std::vector<MasterData::Param*> out;
  if (!rows) return out;
  for (auto& r : *rows)
    if (r.opening) out.push_back(&r);
  return out;
}
}  // namespace

void CommonFunction::startUpCommonFunction() {
  // The first component to call this becomes the instance; a later one does not displace it.
  if (!instance_) instance_ = this;
}

void CommonFunction::moveAdventure(int id, eng::Object* loadingObj) {
  // The id is recorded on both routes, including the one where no scene is loaded here.
  adventureId = id;
  if (whereFromAdventureWithIs != sceneName(SceneType::main_game))
    startRoutine(loadCoroutine(std::string(sceneName(SceneType::adventure)), loadingObj));
}

// The name is taken by value and the cover as an ObjectRef because both are used after the
// co_await: the caller's string may be gone by then, and the cover is looked up again and skipped
// if null.
eng::Routine CommonFunction::loadCoroutine(std::string move, eng::ObjectRef loadingObj) {
  eng::Runtime& rt = runtime();
  if (eng::Object* ctrl = rt.find(names::main_game::kMainCtrl)) ctrl->setActive(false);
  eng::AsyncOp op = rt.loadSceneAsync(move, eng::LoadMode::Additive);
  rt.service<eng::EventSystem>().clearCurrent();
  co_await op;
  // The scene is made active only once its load has completed.
  rt.setActiveScene(move);
  if (eng::Object* cover = loadingObj.get()) {
    if (auto* image = cover->getComponent<eng::Image>()) image->setEnabled(false);
    if (eng::Object* text = cover->find(names::startup::kLoadingText))
      if (auto* label = text->getComponent<eng::Label>()) label->setEnabled(false);
    // The logo too, or it would stay over the screen when the story comes back to it.
    if (eng::Object* logo = cover->find(names::startup::kLoadRogo))
      if (auto* image = logo->getComponent<eng::Image>()) image->setEnabled(false);
  }
}

void CommonFunction::buttonRemoveScene(const std::string& currentScene) {
  startRoutine(loadMainGameCoroutine(currentScene));
}

void CommonFunction::backToButtonFlashback(const std::string& currentScene) {
  if (whereFromAdventureWithIs == sceneName(SceneType::main_game)) {
    // A story started from main_game did not open over it, so there is no scene beneath to uncover
    // and main_game is loaded anew.
    runtime().loadSceneAsync(sceneName(SceneType::main_game), eng::LoadMode::Single);
    return;
  }
  startRoutine(loadFlashbackCoroutine(currentScene));
}

// Only starts the unload: the scene beneath is active again before the unload ends, and the caller
// awaits the returned operation.
eng::AsyncOp CommonFunction::returnTo(const std::string& currentScene, const std::string& back) {
  eng::Runtime& rt = runtime();
  eng::AsyncOp op = rt.unloadSceneAsync(currentScene);
  rt.service<eng::EventSystem>().clearCurrent();
  rt.setActiveScene(back);
  // MainCtrl is sought under the MainCanvas root of this one scene; if the scene, the canvas or
  // the controller is missing, nothing is switched on.
  if (eng::Scene* scene = rt.sceneByName(back))
    for (eng::Object* root : scene->rootObjects())
      if (root->name() == names::main_game::kMainCanvas)
        if (eng::Object* ctrl = root->find(names::main_game::kMainCtrl)) ctrl->setActive(true);
  return op;
}

eng::Routine CommonFunction::loadMainGameCoroutine(std::string currentScene) {
  eng::AsyncOp op = returnTo(currentScene, std::string(sceneName(SceneType::main_game)));
  co_await op;
}

eng::Routine CommonFunction::loadFlashbackCoroutine(std::string currentScene) {
  eng::AsyncOp op = returnTo(currentScene, whereFromAdventureWithIs);
  // The screen's own music again: the enhancement screen has its own, the others the book's.
  const char* music = whereFromAdventureWithIs == sceneName(SceneType::enhancement)
                          ? "ENHANCEMENT_BGM"
                          : "PICTUREBOOK_BGM";
  // The music starts as soon as the unload is requested, without waiting for it to finish.
  AudioUtil::playMusic(runtime(), music, float(playerrow::musicAttenuation()));
  co_await op;
}

std::vector<MasterData::Param*> CommonFunction::openedSuccubusData() const {
  UserData* u = UserData::instance();
  return opened(u ? &u->succubus : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::openedAdventurePersonData() const {
  UserData* u = UserData::instance();
  return opened(u ? &u->brave : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::openedStageData() const {
  UserData* u = UserData::instance();
  return opened(u ? &u->story : nullptr);
}

std::string CommonFunction::withComma(long long num) {
  // Work on the magnitude as unsigned so that the most negative value formats too.
  unsigned long long mag =
      num < 0 ? 0ULL - static_cast<unsigned long long>(num) : static_cast<unsigned long long>(num);
  std::string digits = std::to_string(mag);
  std::string out;
  // Length of the short first group, 0 when the digits divide evenly by three. 1234567 has 7
  // digits, so lead is 1 and commas go in before indexes 1 and 4.
  int lead = int(digits.size() % 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The test for index 0 keeps 123456, where lead is 0, from starting with a comma. Inside a
    // two-digit first group the remainder is -1, so no comma falls there.
    if (i != 0 && (int(i) - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return num < 0 ? "-" + out : out;
}

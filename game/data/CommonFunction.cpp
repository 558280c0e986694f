/*
 * Lays scenes over the shop, takes them off again, and answers small queries over the live tables.
 * MoveAdventure notes the story id and may load the adventure scene on top; the two coroutines for
 * the way back share returnTo, which unloads the upper scene and wakes the controller of the one
 * below. The scene name in whereFromAdventureWithIs steers both the way in and the way back.
 */
#include "game/data/CommonFunction.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

namespace {
// The pointers lead into the caller's vector, so they go stale once it is reassigned or
// reallocated. A null table gives an empty list.
std::vector<MasterData::Param*> opened(std::vector<MasterData::Param>* rows) {
  std::vector<MasterData::Param*> out;
  if (!rows) return out;
  for (auto& r : *rows)
    if (r.opening) out.push_back(&r);
  return out;
}
}  // namespace

void CommonFunction::StrtUpCommonFunction() {
  if (!instance) instance = this;
}

void CommonFunction::MoveAdventure(int Id, eng::Object* loadingObj) {
  AdventureId = Id;
  if (whereFromAdventureWithIs != SceneName(SceneType::main_game))
    startRoutine(LoadCoroutine(std::string(SceneName(SceneType::adventure)), loadingObj));
}

// The parameters are taken by value because the coroutine outlives the call; a reference to the
// caller's temporary string would dangle after the wait.
eng::Routine CommonFunction::LoadCoroutine(std::string move, eng::ObjectRef loadingObj) {
  eng::Runtime& rt = runtime();
  if (eng::Object* ctrl = rt.find("MainCtrl")) ctrl->setActive(false);
  eng::AsyncOp op = rt.loadSceneAsync(move, eng::LoadMode::Additive);
  rt.service<eng::EventSystem>().clearCurrent();
  co_await op;
  rt.setActiveScene(move);
  // The cover is resolved only after the wait, and a null result skips the clean-up.
  if (eng::Object* cover = loadingObj.get()) {
    if (auto* image = cover->getComponent<eng::Image>()) image->setEnabled(false);
    if (eng::Object* text = cover->find("LoadingText"))
      if (auto* label = text->getComponent<eng::Label>()) label->setEnabled(false);
  }
}

void CommonFunction::ButtonRemoveScene(const std::string& _currentScene) {
  startRoutine(_loadMainGameCoroutine(_currentScene));
}

void CommonFunction::BackToButtonFlashback(const std::string& _currentScene) {
  if (whereFromAdventureWithIs == SceneName(SceneType::main_game)) {
    runtime().loadSceneAsync(SceneName(SceneType::main_game), eng::LoadMode::Single);
    return;
  }
  startRoutine(_loadFlashbackCoroutine(_currentScene));
}

// Only starts the unload; `back` is made active straight away and the caller awaits the returned
// operation.
eng::AsyncOp CommonFunction::returnTo(const std::string& _currentScene, const std::string& back) {
  eng::Runtime& rt = runtime();
  eng::AsyncOp op = rt.unloadSceneAsync(_currentScene);
  rt.service<eng::EventSystem>().clearCurrent();
  rt.setActiveScene(back);
  if (eng::Scene* scene = rt.sceneByName(back))
    for (eng::Object* root : scene->rootObjects())
      if (root->name() == "MainCanvas")
        if (eng::Object* ctrl = root->find("MainCtrl")) ctrl->setActive(true);
  return op;
}

eng::Routine CommonFunction::_loadMainGameCoroutine(std::string _currentScene) {
  eng::AsyncOp op = returnTo(_currentScene, std::string(SceneName(SceneType::main_game)));
  co_await op;
}

eng::Routine CommonFunction::_loadFlashbackCoroutine(std::string _currentScene) {
  eng::AsyncOp op = returnTo(_currentScene, whereFromAdventureWithIs);
  AudioUtil::PlayMusic(runtime(), "PICTUREBOOK_BGM",
                       float(UserData::Instance()->Player[0].number1));
  co_await op;
}

std::vector<MasterData::Param*> CommonFunction::OpenedSuccubusData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Succubus : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::OpenedAdventurePersonData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Brave : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::OpenedStageData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Story : nullptr);
}

std::string CommonFunction::WithComma(long long num) {
  // Work on the magnitude as unsigned so that the most negative value formats too.
  unsigned long long mag =
      num < 0 ? 0ULL - static_cast<unsigned long long>(num) : static_cast<unsigned long long>(num);
  std::string digits = std::to_string(mag);
  std::string out;
  // Length of the short first group: "1234567" has 7 digits, so lead is 1 and commas go before
  // indexes 1 and 4. With "123456" lead is 0, and the test for i != 0 prevents a comma at the
  // front.
  int lead = int(digits.size() % 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (int(i) - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return num < 0 ? "-" + out : out;
}

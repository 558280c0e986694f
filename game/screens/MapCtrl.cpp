/*
 * Starts the map's music and, on the way out, clears the audio before asking CommonFunction to
 * close the map scene; either step is skipped if its singleton is absent.
 */
#include "game/screens/MapCtrl.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/sound/AudioUtil.h"

void MapCtrl::start() {
  // The mixer's volumes stand: the floor has applied the saved ones.
  if (AudioUtil* audio = AudioUtil::instance(runtime()))
    audio->play("MAP_BGM", AudioUtil::AudioType::BGM, nullptr, false, true);
}

void MapCtrl::buttonRemoveScene() {
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->buttonRemoveScene(std::string(sceneName(SceneType::map)));
}

/*
 * Raises the cover, records the picture book as the place to return to, then starts the move;
 * without CommonFunction it returns before the cover can go up.
 */
#include "game/screens/StoryReplay.h"

#include <string>

#include "engine/core/Object.h"
#include "game/data/CommonFunction.h"
#include "game/navigation/CoverUI.h"

void startReplay(eng::Object* cover, int id) {
  CommonFunction* common = CommonFunction::instance();
  if (!common) return;
  if (cover) {
    cover->setActive(true);
    if (auto* ui = cover->getComponent<CoverUI>()) ui->fadeOut(0.5f);
  }
  common->whereFromAdventureWithIs = std::string(sceneName(SceneType::picture_book));
  common->moveAdventure(id, cover);
}

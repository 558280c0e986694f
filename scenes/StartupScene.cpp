#include "scenes/StartupScene.h"

#include <memory>
#include <stdexcept>

#include "engine/res/Resources.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/MasterTableLoader.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "scenes/Widgets.h"

namespace scenes {

void buildStartupScene(eng::Runtime& rt, eng::Scene& s, const StartupSettings& settings) {
  if (!rt.resources()) throw std::logic_error("start-up scene needs the runtime's resources");
  MasterTables tables = LoadMasterTables(*rt.resources());

  eng::Object* root = s.createRoot("Startup");

  auto* userData = root->createChild("UserDataManager")->addComponent<UserData>();
  userData->MasterDataPlayer = std::make_shared<const MasterData>(std::move(tables.player));
  userData->MasterDataSuccubus = std::make_shared<const MasterData>(std::move(tables.succubus));
  userData->MasterDataBrave = std::make_shared<const MasterData>(std::move(tables.brave));
  userData->MasterDataStory = std::make_shared<const MasterData>(std::move(tables.story));
  userData->MasterDataSkill = std::make_shared<const MasterData>(std::move(tables.skill));
  userData->MasterDataLvDesign = std::make_shared<const MasterData>(std::move(tables.lvDesign));
  userData->MasterDataBonus = std::make_shared<const MasterData>(std::move(tables.bonus));

  auto* common = root->createChild("CommonFunction")->addComponent<CommonFunction>();
  // Templates live in the kept-alive scene: the start-up scene itself is replaced soon.
  common->DialogBox = {messageBoxTemplate(rt.persistentScene()),
                       yesNoBoxTemplate(rt.persistentScene())};
  root->createChild("ImageListManager")->addComponent<ImageListData>();
  // The audio manager attaches itself here on first use; kept alive, the music survives loads.
  root->createChild("SoundManager");

  // Its awake() runs when the scene activates; the managers below are active by then.
  auto* startup = root->addComponent<Startup>();
  static_cast<StartupSettings&>(*startup) = settings;
}

}  // namespace scenes

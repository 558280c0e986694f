#include "scenes/StartupScene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/MasterTableLoader.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "game/names/StartupNames.h"
#include "game/widgets/SaveNotice.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

// "Sprites/Group/NameNN" for NN = 01..count.
std::vector<std::string> numbered(const char* prefix, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(numberedKey(prefix, i));
  return out;
}

void fillImageLists(ImageListData& lists) {
  lists.succubusIconList = numbered("Sprites/Succubus/Icon", 12);
  lists.succubusTachieList = numbered("Sprites/Succubus/Tachie", 12);
  lists.braveIconList = numbered("Sprites/Brave/Icon", 20);
  // Read by adventurer id + 1: the first two places are never shown.
  lists.braveImageList = {"", ""};
  for (std::string& key : numbered("Sprites/Brave/Picture", 20))
    lists.braveImageList.push_back(std::move(key));
  // The recollections of the nine stage stories, by story id - 1.
  lists.mapIconList = numbered("Sprites/PictureBook/Recollection", 9);
  lists.shopBackgroundImageList = numbered("Sprites/Shop/Stage", 9);
  lists.tableStateList = {"Sprites/Shop/TableFree", "Sprites/Shop/TableService"};
}

}  // namespace

void buildStartupScene(eng::Runtime& rt, eng::Scene& s, const StartupSettings& settings) {
  if (!rt.resources()) throw std::logic_error("start-up scene needs the runtime's resources");
  MasterTables tables = loadMasterTables(*rt.resources());

  eng::Object* root = s.createRoot(names::startup::kStartup);

  auto* userData = root->createChild(names::startup::kUserDataManager)->addComponent<UserData>();
  userData->masterDataPlayer = std::make_shared<const MasterData>(std::move(tables.player));
  userData->masterDataSuccubus = std::make_shared<const MasterData>(std::move(tables.succubus));
  userData->masterDataBrave = std::make_shared<const MasterData>(std::move(tables.brave));
  userData->masterDataStory = std::make_shared<const MasterData>(std::move(tables.story));
  userData->masterDataSkill = std::make_shared<const MasterData>(std::move(tables.skill));
  userData->masterDataLvDesign = std::make_shared<const MasterData>(std::move(tables.lvDesign));
  userData->masterDataBonus = std::make_shared<const MasterData>(std::move(tables.bonus));

  auto* common = root->createChild(names::startup::kCommonFunction)->addComponent<CommonFunction>();
  // Templates live in the kept-alive scene: the start-up scene itself is replaced soon.
  common->dialogBox = {messageBoxTemplate(rt.persistentScene()),
                       yesNoBoxTemplate(rt.persistentScene())};
  fillImageLists(
      *root->createChild(names::startup::kImageListManager)->addComponent<ImageListData>());
  // The audio manager attaches itself here on first use; kept alive, the music survives loads.
  root->createChild(names::startup::kSoundManager);

  // Its awake() runs when the scene activates; the managers below are active by then.
  auto* startup = root->addComponent<Startup>();
  static_cast<StartupSettings&>(*startup) = settings;

  // Kept alive from the start, so that a save failing on any screen is said on it.
  canvasRoot(rt.persistentScene(), names::startup::kSaveNotice, kNoticeSortingOrder)
      ->addComponent<SaveNotice>()
      ->messageBox = common->dialogBox[0];

  // The rewarded video is asked for at start and kept loaded for the whole run; it wakes after
  // the start-up object, whose switches pick its ad unit.
  s.createRoot(names::startup::kRewardedVideoAds)->addComponent<RewardedVideoAds>();
}

}  // namespace scenes

// The real start-up scene with the shipped tables: managers, singletons, first save, first scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/RecordPrefs.h"
#include "game/data/Startup.h"
#include "game/data/UserData.h"
#include "scenes/Scenes.h"

using namespace eng;

namespace {

// Boots the registered scenes on a fake clock with an in-memory store and checks what the start-up
// scene leaves behind: live singletons, saved rows and the title as the active scene. Each boot
// builds a new Runtime but reuses the fixture's prefs and resources, so a second boot loads what
// the first one saved. The tests reach the game's objects through the static instance() calls, and
// ask again after a reboot.
struct StartupFixture : ::testing::Test {
  FakeClock clock;
  Random random{5};
  std::unique_ptr<PrefsStore> prefs = PrefsStore::openMemory();
  Resources res{SUCCUBUS_SOURCE_DIR "/assets"};
  std::unique_ptr<Runtime> rt;

  void boot(StartupSettings settings = {}) {
    rt = std::make_unique<Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    rt->setResources(&res);
    scenes::registerAll(*rt, settings);
    rt->loadSceneAsync(scenes::kStartupScene);
    // Loading is asynchronous and the start-up scene is itself replaced by the title; the tests
    // count on both being done after these three frames.
    for (int i = 0; i < 3; ++i) {
      clock.advance(1.0 / 60);
      rt->step(1.0f / 60);
    }
  }
};

TEST_F(StartupFixture, FirstStartSavesEverythingAndOpensTheTitle) {
  boot();
  ASSERT_NE(Startup::instance(), nullptr);
  ASSERT_NE(UserData::instance(), nullptr);
  ASSERT_NE(CommonFunction::instance(), nullptr);
  ASSERT_NE(ImageListData::instance(), nullptr);
  EXPECT_EQ(Startup::instance()->setUserData.get(), UserData::instance());

  ASSERT_EQ(rt->loadedScenes().size(), 1u) << "the start-up scene is replaced";
  EXPECT_EQ(rt->activeScene()->name(), "title");
  for (const char* name : {"Startup/UserDataManager", "Startup/CommonFunction",
                           "Startup/ImageListManager", "Startup/SoundManager"})
    EXPECT_NE(rt->find(name), nullptr) << name << " survives the load";

  auto player = RecordPrefs::getObject(*prefs, "0PLAYER");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->stamina_magnification, -1) << "tutorial progress starts before step 0";
  UserData* u = UserData::instance();
  EXPECT_EQ(u->succubus.size(), 12u);
  // Row keys are the zero-based index followed by the table name, so twelve rows give 0SUCCUBUS to
  // 11SUCCUBUS.
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_TRUE(prefs->getString(std::to_string(i) + "SUCCUBUS")) << i;

  auto stages = CommonFunction::instance()->openedStageData();
  ASSERT_FALSE(stages.empty());
  EXPECT_EQ(stages.back()->id, int(CommonFunction::StageName::opening));
}

TEST_F(StartupFixture, SecondStartKeepsThePlayersProgress) {
  boot();
  UserData::instance()->player[0].money = 98765;
  // Without this save the new amount would live only in memory, and the second boot would not find
  // it in prefs.
  UserData::instance()->setSavePlayer();
  boot();
  EXPECT_EQ(UserData::instance()->player[0].money, 98765);
}

TEST_F(StartupFixture, SwitchesReachTheStartupComponent) {
  StartupSettings s;
  s.serviceSkip = true;
  s.production = true;
  s.adUnit = "unit-1";
  boot(s);
  ASSERT_NE(Startup::instance(), nullptr);
  EXPECT_TRUE(Startup::instance()->serviceSkip);
  // This switch is left at its default above, so false shows that the neighbouring switches do not
  // spill into it.
  EXPECT_FALSE(Startup::instance()->toPutStaminaAdEveryTime);
  EXPECT_TRUE(Startup::instance()->production);
  EXPECT_EQ(Startup::instance()->adUnit, "unit-1");
}

}  // namespace

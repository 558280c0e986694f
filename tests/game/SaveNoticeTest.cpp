// The disk fills mid-game: the game says so once on screen, plays on, and says so again when
// saving works once more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/data/UserData.h"
#include "game/names/StartupNames.h"
#include "tests/support/DiskFull.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

namespace {

// The save notices open now, their texts in order.
std::vector<std::string> notices(eng::Runtime& rt) {
  std::vector<std::string> out;
  eng::Object* layer = rt.find(names::startup::kSaveNotice);
  if (!layer) return out;
  for (eng::Object* box : layer->children()) {
    if (box->destroyQueued()) continue;
    eng::Object* text = box->find(names::startup::kDialogTextPath);
    if (auto* l = text ? text->getComponent<eng::Label>() : nullptr) out.push_back(l->text);
  }
  return out;
}

TEST(SaveNoticeTest, AFullDiskIsSaidOnceAndTheRecoveryToo) {
  testsupport::TempDir dir;
  testsupport::GameWorld game;
  game.prefs = eng::PrefsStore::openFile(dir.path() / "prefs.sqlite3");
  game.w.rt.setPrefs(game.prefs.get());
  game.startGame();
  eng::Runtime& rt = game.w.rt;
  UserData* store = UserData::instance();
  ASSERT_NE(store, nullptr);
  game.w.step(2);
  EXPECT_TRUE(notices(rt).empty()) << "normal play says nothing";

  testing::internal::CaptureStderr();
  {
    testsupport::DiskFull full;
    store->player[0].money = 1234;
    store->setSavePlayer();
    game.w.step(2);
    store->setSavePlayer();  // the next save fails too: nothing more is said
    game.w.step(2);
  }
  ASSERT_EQ(notices(rt).size(), 1u);
  EXPECT_NE(notices(rt)[0].find("セーブできませんでした"), std::string::npos) << notices(rt)[0];
  EXPECT_NE(notices(rt)[0].find("空き容量"), std::string::npos);

  store->setSavePlayer();
  game.w.step(2);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(notices(rt).size(), 1u) << "the news replaces the open notice";
  EXPECT_NE(notices(rt)[0].find("セーブできるようになりました"), std::string::npos)
      << notices(rt)[0];
  EXPECT_NE(game.prefs->getString("0PLAYER")->find("\"money\":1234"), std::string::npos);
}

}  // namespace

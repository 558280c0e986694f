// Saving and loading the game state on a file database, with the shipped tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "game/data/MasterTableLoader.h"
#include "game/data/UserData.h"

namespace {

// Times saving and loading UserData through a file-backed PrefsStore. Building the world loads the
// master tables, creates the UserData component in a one-object scene and runs its first start, so
// the benchmarks begin with a populated store. They all share that one world, and what one of them
// saves is still there for the next.
struct StoreWorld {
  std::filesystem::path dir;
  eng::FakeClock clock;
  eng::Random random{1};
  std::unique_ptr<eng::PrefsStore> prefs;
  std::unique_ptr<eng::Runtime> rt;
  UserData* store = nullptr;

  StoreWorld() {
    dir = std::filesystem::temp_directory_path() / "succubus-bench-store";
    // The directory name is fixed, so anything an earlier run left is deleted before the database
    // is opened.
    std::filesystem::remove_all(dir);
    prefs = eng::PrefsStore::openFile(dir / "prefs.sqlite3");
    rt = std::make_unique<eng::Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    eng::Resources res(SUCCUBUS_ASSET_ROOT);
    MasterTables t = LoadMasterTables(res);
    // The builder captures the local tables by reference, so the scene has to be built before this
    // constructor returns.
    rt->registerScene("s", [&](eng::Scene& s) {
      store = s.createRoot("UserDataManager")->addComponent<UserData>();
      store->MasterDataPlayer = std::make_shared<const MasterData>(t.player);
      store->MasterDataSuccubus = std::make_shared<const MasterData>(t.succubus);
      store->MasterDataBrave = std::make_shared<const MasterData>(t.brave);
      store->MasterDataStory = std::make_shared<const MasterData>(t.story);
      store->MasterDataSkill = std::make_shared<const MasterData>(t.skill);
      store->MasterDataLvDesign = std::make_shared<const MasterData>(t.lvDesign);
      store->MasterDataBonus = std::make_shared<const MasterData>(t.bonus);
    });
    rt->loadSceneAsync("s");
    // Gives the requested load a frame to run the builder; until then store is null.
    rt->step(1.0f / 60);
    store->StartUpUserData();  // first run: writes everything
  }
  ~StoreWorld() {
    // The runtime was given a raw pointer to prefs, so it goes first, and the store is released
    // before its directory is deleted.
    rt.reset();
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
};

// Built on the first call, which each benchmark makes ahead of its loop, so the setup is not
// timed.
StoreWorld& world() {
  static StoreWorld w;
  return w;
}

void BM_SetSaveAll(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) u->SetSave();
  state.counters["rows"] =
      double(u->Player.size() + u->Succubus.size() + u->Brave.size() + u->Story.size() +
             u->Skill.size() + u->LvDesign.size() + u->Bonus.size());
}
BENCHMARK(BM_SetSaveAll)->Unit(benchmark::kMillisecond);

// The save method is a template argument, so one body serves each single-table save, and Name()
// gives each its own label.
template <void (UserData::*Save)()>
void BM_SaveOne(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) (u->*Save)();
}
BENCHMARK(BM_SaveOne<&UserData::SetSavePlayer>)
    ->Name("BM_SetSavePlayer")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOne<&UserData::SetSaveSuccubus>)
    ->Name("BM_SetSaveSuccubus")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOne<&UserData::SetSaveBrave>)
    ->Name("BM_SetSaveBrave")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOne<&UserData::SetSaveStory>)
    ->Name("BM_SetSaveStory")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOne<&UserData::SetBonus>)->Name("BM_SetBonus")->Unit(benchmark::kMicrosecond);

// Nothing is saved between iterations, so each pass reads the same stored state into the same
// UserData.
void BM_GetloadAll(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) u->Getload();
}
BENCHMARK(BM_GetloadAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

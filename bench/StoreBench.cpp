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

// Times saving and loading the whole game state, and saving single tables, against one SQLite file
// in the temp directory. One StoreWorld, built on first use, carries the database, the runtime and
// the UserData component, and the benchmarks share it, so each works on the state the ones before
// it left. Set-up runs before the timed loops, which hold nothing but the save or load call.
struct StoreWorld {
  std::filesystem::path dir;
  eng::FakeClock clock;
  eng::Random random{1};
  std::unique_ptr<eng::PrefsStore> prefs;
  std::unique_ptr<eng::Runtime> rt;
  UserData* store = nullptr;

  StoreWorld() {
    dir = std::filesystem::temp_directory_path() / "succubus-bench-store";
    // A directory left by an interrupted run would make startUpUserData() find an old save instead
    // of doing a first start.
    std::filesystem::remove_all(dir);
    prefs = eng::PrefsStore::openFile(dir / "prefs.sqlite3");
    rt = std::make_unique<eng::Runtime>(clock, random);
    rt->setPrefs(prefs.get());
    eng::Resources res(SUCCUBUS_ASSET_ROOT);
    MasterTables t = loadMasterTables(res);
    // The callback captures the local tables by reference, so the scene has to be built before
    // this constructor returns; the step below does that and sets store.
    rt->registerScene("s", [&](eng::Scene& s) {
      store = s.createRoot("UserDataManager")->addComponent<UserData>();
      store->masterDataPlayer = std::make_shared<const MasterData>(t.player);
      store->masterDataSuccubus = std::make_shared<const MasterData>(t.succubus);
      store->masterDataBrave = std::make_shared<const MasterData>(t.brave);
      store->masterDataStory = std::make_shared<const MasterData>(t.story);
      store->masterDataSkill = std::make_shared<const MasterData>(t.skill);
      store->masterDataLvDesign = std::make_shared<const MasterData>(t.lvDesign);
      store->masterDataBonus = std::make_shared<const MasterData>(t.bonus);
    });
    rt->loadSceneAsync("s");
    rt->step(1.0f / 60);
    store->startUpUserData();  // first run: writes everything
  }
  ~StoreWorld() {
    // The runtime holds a raw pointer to prefs, so it goes first; the directory is removed once
    // the database is closed.
    rt.reset();
    prefs.reset();
    std::filesystem::remove_all(dir);
  }
};

StoreWorld& world() {
  static StoreWorld w;
  return w;
}

void bmSetSaveAll(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) u->setSave();
  state.counters["rows"] =
      double(u->player.size() + u->succubus.size() + u->brave.size() + u->story.size() +
             u->skill.size() + u->lvDesign.size() + u->bonus.size());
}
BENCHMARK(bmSetSaveAll)->Unit(benchmark::kMillisecond);

// The save method is a template argument, so one body serves each table.
template <void (UserData::*Save)()>
void bmSaveOne(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) (u->*Save)();
}
BENCHMARK(bmSaveOne<&UserData::setSavePlayer>)
    ->Name("BM_SetSavePlayer")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bmSaveOne<&UserData::setSaveSuccubus>)
    ->Name("BM_SetSaveSuccubus")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bmSaveOne<&UserData::setSaveBrave>)
    ->Name("BM_SetSaveBrave")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bmSaveOne<&UserData::setSaveStory>)
    ->Name("BM_SetSaveStory")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(bmSaveOne<&UserData::setBonus>)->Name("BM_SetBonus")->Unit(benchmark::kMicrosecond);

void bmGetloadAll(benchmark::State& state) {
  UserData* u = world().store;
  for (auto _ : state) u->loadAll();
}
BENCHMARK(bmGetloadAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

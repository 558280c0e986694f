// One frame of the busy shop floor: seven tables whose customers are all paying at once, a
// shower of coins flying from each and seven count-ups of the gold label running. Update alone
// (Runtime::step, headless) and update plus a software render at 540 × 960.
//
// Each iteration builds the floor afresh (untimed): the last stage's seven tables, every
// customer served, then all seven payment icons pressed in one frame; the 90 frames of the
// payments (1.5 s) that follow are timed, and the iteration reports their mean.
//
// The skills' floor: the seven tables in service, a skill's buff glowing on six of them and
// the roulette spinning on the seventh under its mask; the 300 frames of the roulette (5 s:
// the reels, the result at 3.2 s and its payout rising) are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>

#define SUCCUBUS_ASSET_DIR SUCCUBUS_ASSET_ROOT
#include "bench/BareQuads.h"
#include "bench/SoftwareScreen.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/shop/Customer.h"
#include "tests/support/ShopWorld.h"

namespace {

constexpr int kTables = 7;
constexpr int kPaymentFrames = 90;
constexpr int kRouletteFrames = 300;

struct BusyFloor : testsupport::ShopWorld {
  int coins = 0;

  // Stage id 10: seven tables. Services of `serviceSeconds` keep every table in service until
  // it is paid; a base payment of 99,999 throws 27 coins per customer.
  explicit BusyFloor(int serviceSeconds = 8) {
    startGame();
    apply({.stage = 10, .stamina = 9999, .staminaLimit = 9999, .tutorial = 8});
    for (MasterData::Param& b : UserData::instance()->brave) {
      b.stamina_now = serviceSeconds;
      b.money = 99999;
    }
    w.rt.loadSceneAsync("main_game");
    w.step();
    serveAll();
  }

  // Serves every table with a different succubus as its customer sits down.
  void serveAll() {
    std::vector<bool> served(kTables, false);
    std::size_t next = 0;
    const auto& slots = ctrl()->rosterTabs->slots();
    for (int frame = 0; frame < 120 * 60 && next < kTables; ++frame) {
      for (int t = 0; t < kTables && next < kTables; ++t) {
        eng::Object* slot = dropSlot(t);
        if (served[t] || !slot->activeSelf() || !customerAt(t)) continue;
        RosterSlot* from = slots[next].get();
        const MasterData::Param& p = *from->succubusParam;
        const char* tabs[] = {"NoBottomTab", "FireBottomTab", "WindBottomTab", "WaterBottomTab",
                              "OtherBottomTab"};
        tap(w.rt.find(tabs[p.skill_limit == 0 || p.attribute == 4 ? 4 : p.attribute]));
        w.step();
        drag(from->object(), dropTarget(t));
        w.step();
        served[t] = true;
        ++next;
      }
      w.step();
    }
  }
  // Until all seven are due to pay.
  void waitUntilDue() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      int due = 0;
      for (int t = 0; t < kTables; ++t)
        if (Customer* c = customerAt(t))
          if (eng::Object* icon = c->object()->find("RecoveryIcon"); icon && icon->activeSelf())
            ++due;
      if (due == kTables) break;
      w.step();
    }
  }
  // A skill on every table but the last (a money, an attribute and a time skill in turn), the
  // roulette on the last.
  void skillsEverywhere() {
    const int skills[] = {1, 10, 20, 2, 10, 3};
    UserData& data = *UserData::instance();
    for (int t = 0; t < kTables; ++t) {
      auto* table = dropSlot(t)->getComponent<CommonSkills>();
      table->succubusParam = dropSlot(t)->getComponent<DropSlot>()->succubusParam;
      table->succubusParam->skill_now = 3;
      if (t < kTables - 1) {
        table->isWhichSkillInvoked(data.skill[std::size_t(skills[t] - 1)], dropSlot(t));
      } else {
        table->selectedObject = dropSlot(t);
        table->skillSlotInvocating();
      }
    }
    w.step();
  }
  // All seven press their payment icons in the same frame.
  void payAll() {
    for (int t = 0; t < kTables; ++t)
      if (Customer* c = customerAt(t)) c->eventCollectionDown();
    w.step();
    coins = 0;
    for (int t = 0; t < kTables; ++t)
      if (Customer* c = customerAt(t))
        for (int n : c->coinCounts()) coins += n;
  }
};

// `warm` runs once untimed after the presses (the renderer's first look at the pictures).
template <class Frame, class Warm>
void timePayments(benchmark::State& state, Frame frame, Warm warm) {
  using Clock = std::chrono::steady_clock;
  int coins = 0;
  std::size_t graphics = 0;
  for (auto _ : state) {
    BusyFloor floor;
    floor.waitUntilDue();
    floor.payAll();
    coins = floor.coins;
    graphics = eng::collectDrawList(floor.w.rt).size();
    warm(floor);
    const auto t0 = Clock::now();
    for (int i = 0; i < kPaymentFrames; ++i) frame(floor);
    const auto t1 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kPaymentFrames);
  }
  state.counters["coins"] = coins;
  state.counters["graphics"] = double(graphics);
}

void bmBusyFloorUpdate(benchmark::State& state) {
  timePayments(
      state, [](BusyFloor& f) { f.w.step(); }, [](BusyFloor&) {});
}
BENCHMARK(bmBusyFloorUpdate)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

// The skills' floor: a buff glowing on six tables, the roulette spinning on the seventh.
template <class Frame, class Warm>
void timeRoulette(benchmark::State& state, Frame frame, Warm warm) {
  std::size_t graphics = 0;
  for (auto _ : state) {
    BusyFloor floor(600);
    floor.skillsEverywhere();
    graphics = eng::collectDrawList(floor.w.rt).size();
    warm(floor);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRouletteFrames; ++i) frame(floor);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kRouletteFrames);
  }
  state.counters["graphics"] = double(graphics);
}

void bmSkillFloorUpdate(benchmark::State& state) {
  timeRoulette(
      state, [](BusyFloor& f) { f.w.step(); }, [](BusyFloor&) {});
}
BENCHMARK(bmSkillFloorUpdate)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

using bench::SoftwareScreen;

// A frame's update and its software render, timed over the frames `timeFrames` picks.
template <class TimeFrames>
void updateAndSoftwareRender(benchmark::State& state, TimeFrames timeFrames) {
  SoftwareScreen screen;
  eng::sdl::Renderer renderer(screen.target.renderer(), &screen.resources, screen.font, std::cerr);
  timeFrames(
      state,
      [&](BusyFloor& f) {
        f.w.step();
        renderer.draw(f.w.rt);
        SDL_RenderFlush(screen.target.renderer());
      },
      [&](BusyFloor& f) { renderer.draw(f.w.rt); });
}

void bmBusyFloorUpdateAndSoftwareRender(benchmark::State& state) {
  updateAndSoftwareRender(state, [](auto&&... a) { timePayments(a...); });
}
BENCHMARK(bmBusyFloorUpdateAndSoftwareRender)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

void bmSkillFloorUpdateAndSoftwareRender(benchmark::State& state) {
  updateAndSoftwareRender(state, [](auto&&... a) { timeRoulette(a...); });
}
BENCHMARK(bmSkillFloorUpdateAndSoftwareRender)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// The same frames' pictures copied by a bare SDL2 loop (the draw list of the first paying frame,
// each sprite and text one texture). Argument 1: linear filtering, as the game draws; 0: nearest.
void bmBareSdlBusyFloorQuads(benchmark::State& state) {
  SoftwareScreen screen;
  std::size_t quadCount = 0;
  for (auto _ : state) {
    BusyFloor floor;
    floor.waitUntilDue();
    floor.payAll();
    const bench::BareQuads quads(screen.target.renderer(), 540, 960, floor.w.rt, screen.resources,
                                 screen.font, state.range(0) == 1);
    quadCount = quads.size();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kPaymentFrames; ++i) quads.draw();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kPaymentFrames);
  }
  state.counters["quads"] = double(quadCount);
}
BENCHMARK(bmBareSdlBusyFloorQuads)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// The skills' floor's first spinning frame copied by the bare SDL2 loop, linear filtering.
void bmBareSdlSkillFloorQuads(benchmark::State& state) {
  SoftwareScreen screen;
  std::size_t quadCount = 0;
  for (auto _ : state) {
    BusyFloor floor(600);
    floor.skillsEverywhere();
    const bench::BareQuads quads(screen.target.renderer(), 540, 960, floor.w.rt, screen.resources,
                                 screen.font, true);
    quadCount = quads.size();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRouletteFrames; ++i) quads.draw();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kRouletteFrames);
  }
  state.counters["quads"] = double(quadCount);
}
BENCHMARK(bmBareSdlSkillFloorQuads)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Timed routines: their waits, sub-routines, and when they stop.
#include <gtest/gtest.h>

#include "tests/support/EngineWorld.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

using namespace eng;

namespace {

// The component that owns the routines under test. They write to its log, and the order and number
// of entries show how far each has run.
class Host : public ComponentT<Host> {
 public:
  std::vector<std::string> log;
  double startedAt = 0;
  void note(const std::string& s) { log.push_back(s); }
};

struct RoutineFixture : ::testing::Test, testsupport::EngineWorld {
  Host* host = nullptr;
  // Loading is asynchronous, so host is set only once step() has run the frame that builds the
  // scene.
  void SetUp() override {
    rt.registerScene("s", [this](Scene& s) { host = s.createRoot("Host")->addComponent<Host>(); });
    rt.registerScene("other", [](Scene& s) { s.createRoot("Other"); });
    rt.loadSceneAsync("s");
    step();
  }
  // Frames until the log has n entries; returns the frames taken, or -1.
  int framesUntil(std::size_t n, int limit = 2000) {
    // Counts entries already in the log, so a test that times a second routine clears the log
    // first.
    for (int i = 1; i <= limit; ++i) {
      step();
      if (host->log.size() >= n) return i;
    }
    return -1;
  }
};

// The arguments are held by the routine across its waits, but the host is only pointed at, so it
// must still exist when the routine wakes.
Routine waitGame(Host* h, double s) {
  h->note("begin");
  co_await WaitForSeconds{s};
  h->note("end");
}

TEST_F(RoutineFixture, RunsAtOnceUpToItsFirstWait) {
  host->startRoutine(waitGame(host, 1.0));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineFixture, WaitsGameSecondsScaledByTimeScale) {
  host->startRoutine(waitGame(host, 1.0));
  // A frame is 1/60 s, so one second is 60 frames. "begin" is already logged, which is why the
  // wait is for two entries.
  EXPECT_EQ(framesUntil(2), 60);
  host->log.clear();
  rt.setTimeScale(0.5f);
  host->startRoutine(waitGame(host, 1.0));
  // At half speed a frame adds only 1/120 s of game time, so the same second takes 120 frames.
  EXPECT_EQ(framesUntil(2), 120);
}

Routine waitReal(Host* h, double s) {
  co_await WaitForSecondsRealtime{s};
  h->note("real");
}

TEST_F(RoutineFixture, RealTimeWaitsIgnoreTimeScaleAndCountPausedTime) {
  rt.setTimeScale(0);
  host->startRoutine(waitReal(host, 0.1));
  // Game time stands still at scale 0, yet 0.1 s of real time has passed after 6 frames.
  EXPECT_EQ(framesUntil(1), 6);
  host->log.clear();
  host->startRoutine(waitReal(host, 5));
  clock.advance(10);  // the app was in the background; no frames ran
  // A single frame ends the 5 s wait because the clock jumped 10 s: the wait compares times and
  // does not count frames.
  step();
  EXPECT_EQ(host->log.size(), 1u);
}

Routine frames(Host* h) {
  co_await NextFrame{};
  h->note("1");
  co_await NextFrame{};
  h->note("2");
}

TEST_F(RoutineFixture, NextFrameWaitsExactlyOneFrame) {
  host->startRoutine(frames(host));
  EXPECT_TRUE(host->log.empty());
  step();
  EXPECT_EQ(host->log.size(), 1u);
  step();
  EXPECT_EQ(host->log.size(), 2u);
}

Routine loadThen(Host* h, Runtime& rt) {
  co_await rt.loadSceneAsync("other", LoadMode::Additive);
  // The new scene's objects must already be findable when the routine wakes from the load.
  h->note(rt.find("Other") ? "loaded" : "missing");
}

TEST_F(RoutineFixture, WaitsForASceneLoad) {
  host->startRoutine(loadThen(host, rt));
  EXPECT_TRUE(host->log.empty());
  step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"loaded"}));
}

Routine child(Host* h) {
  h->note("child begins");
  co_await WaitForSeconds{0.5};
  h->note("child ends");
}
Routine parent(Host* h) {
  h->note("parent begins");
  // The child starts at once, within the same call, and the parent continues when the child has
  // finished.
  co_await child(h);
  h->note("parent goes on");
}

TEST_F(RoutineFixture, AwaitingASubRoutineRunsItToItsEnd) {
  host->startRoutine(parent(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent begins", "child begins"}));
  // Half a second is 30 frames. Both last entries arrive by that frame, so the parent loses no
  // extra frame when its child ends.
  EXPECT_EQ(framesUntil(4), 30);
  EXPECT_EQ(host->log[2], "child ends");
  EXPECT_EQ(host->log[3], "parent goes on");
}

Routine forever(Host* h) {
  for (;;) {
    co_await NextFrame{};
    h->note("tick");
  }
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesForGood) {
  RoutineHandle r = host->startRoutine(forever(host));
  step();
  EXPECT_TRUE(r.running());
  host->object()->setActive(false);
  // The stop is immediate; no frame has run since setActive.
  EXPECT_FALSE(r.running());
  host->object()->setActive(true);
  std::size_t n = host->log.size();
  step();
  step();
  EXPECT_EQ(host->log.size(), n) << "reactivation does not restart them";
}

TEST_F(RoutineFixture, DestructionStopsRoutines) {
  RoutineHandle r = host->startRoutine(waitGame(host, 0.1));
  host->object()->destroy();
  // The wait would end after 6 frames; 20 go well past the moment at which the routine would have
  // touched its host.
  for (int i = 0; i < 20; ++i) step();
  EXPECT_FALSE(r.running());
  // The host is gone; nothing may touch it. Reaching here without a crash is the point,
  // and the handle reports the routine as stopped.
}

TEST_F(RoutineFixture, DisablingTheComponentAloneKeepsRoutinesRunning) {
  host->startRoutine(waitGame(host, 0.1));
  // Only the object's active state governs routines, not the component's enabled flag.
  host->setEnabled(false);
  EXPECT_EQ(framesUntil(2), 6);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectDoesNothing) {
  host->object()->setActive(false);
  RoutineHandle r = host->startRoutine(waitGame(host, 0.1));
  EXPECT_FALSE(r.running());
  // Not even the part before the first wait runs.
  EXPECT_TRUE(host->log.empty());
}

Routine switchOff(Host* h) {
  co_await NextFrame{};
  h->note("off");
  h->object()->setActive(false);
  h->note("after off");  // the current step finishes; the routine ends at its next wait
  co_await NextFrame{};
  h->note("never");
}

TEST_F(RoutineFixture, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
  host->startRoutine(switchOff(host));
  for (int i = 0; i < 5; ++i) step();
  // The object is inactive by the time the second wait begins, so the last note is never reached.
  EXPECT_EQ(host->log, (std::vector<std::string>{"off", "after off"}));
}

TEST_F(RoutineFixture, KeptAliveObjectsKeepTheirRoutinesAcrossLoads) {
  rt.dontDestroyOnLoad(host->object());
  RoutineHandle r = host->startRoutine(forever(host));
  // A plain load replaces the scene, which would destroy the host had it not been moved out first.
  rt.loadSceneAsync("other");
  step();
  step();
  EXPECT_TRUE(r.running());
  EXPECT_NE(rt.find("Host"), nullptr);
  EXPECT_NE(rt.find("Other"), nullptr);
}

Routine throws(Host* h) {
  co_await NextFrame{};
  h->note("throwing");
  throw std::runtime_error("boom");
}

TEST_F(RoutineFixture, AnExceptionInARoutineReachesTheFrameStep) {
  host->startRoutine(throws(host));
  // The exception passes through the frame step to its caller. The next step must work normally,
  // which also shows that the failed routine is not resumed.
  EXPECT_THROW(step(), std::runtime_error);
  EXPECT_NO_THROW(step());
}

}  // namespace

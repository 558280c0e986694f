#pragma once
// The autoplay: the game plays itself the way a sensible player would, through pointer events at
// the objects' screen positions only, on the fake clock, until a stage opens (the last one by
// default). It reads stories, pages through tutorials, closes dialogs, serves seated customers
// with the best-paying free succubus it has the stamina for, collects the payments, spends a
// serving succubus's skill points on the entry worth most per point at her table (the roulette,
// a money skill before a big bill, a time skill on a long service) and taps the register now and
// then; and, once the game's tutorial has shown the enhancement screen (stage 4),
// where a level pays for itself soon enough it goes there and buys it (app/AutoplayLevelling.h),
// reading her recollection when one opens.
//
// Output, one line each (`succubus-cafe --autoplay --headless --seed 1`, after the line naming
// the save):
//   opening (id 1): 0:13 game time, total 0:00:13        the opening story ended (id 2 opened)
//   stage 1 (id 2): 4:02 game time, total 0:04:16        the next stage opened
//   stage 2 (id 3): 6:37 game time, total 0:10:54
//   ...
//   stage 8 (id 9): 38:17 game time, total 2:31:24
//   reached stage 9 (id 10): total 2:31:24 game time, 1.6 s wall, 90849 frames
// A stage's time is M:SS (minutes may pass 59), the total H:MM:SS, both game time. A stage the
// run started in part-way (a resumed save) says "(resumed)" after its time. The "reached" line
// comes once the floor of the new stage has been entered. Failures:
//   stuck in stage 3 (id 4): WHY (total H:MM:SS game time, gold G of TARGET)
//   stopped in stage 3 (id 4): WHY (total …, … s wall, … frames)
// Stuck is the time limit, a story or dialog that does not end, or a floor that stalls: no
// service started and no payment for a while although a customer waits whom the stamina covers.
//
// Exit codes (AutoplayResult::exitCode): 0 reached, or stopped by the frame hook (the window was
// closed: the player chose to stop); 1 stuck; 130 interrupted by a signal (Ctrl+C, SIGTERM,
// SIGHUP, SIGQUIT, a closed pipe), so that a script can tell it from a finished run.
//
// Frames are 0.1 s apart. The game keeps its timings on them, with one difference: the arrival
// timer drops the overshoot of the frame it fires in, so customers come every 4.1 s on 0.1 s
// frames against 4.0 s at 60 frames a second.
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

namespace eng {
class Runtime;
class FakeClock;
}  // namespace eng

namespace app {

struct AutoplayOptions {
  // Game (and real) seconds per frame.
  double frameSeconds = 0.1;
  // The run ends once this stage id is open (one that opens during the run: once its floor has
  // been entered).
  int untilStageId = 10;
  // Levels succubi up on the enhancement screen; false plays without (to compare).
  bool levelUp = true;
  // Game time after which the run counts as stuck.
  double timeLimitSeconds = 48 * 3600.0;
  // A story that has not ended, or a dialog that has not closed, after this long is stuck.
  double storyLimitSeconds = 1200;
  double dialogLimitSeconds = 180;
  // The floor has stalled when no service has started and nothing was paid for this long while
  // a customer waits whom the stamina covers.
  double stallLimitSeconds = 600;
  // Runs after every frame (a window draws it); false stops the run, `why` saying what stopped
  // it ("the window was closed").
  std::function<bool(std::string& why)> frameHook;
  // Set (by a signal handler) to end the run as interrupted; read after every frame.
  const volatile std::sig_atomic_t* interrupted = nullptr;
};

struct AutoplayResult {
  enum class End { Reached, Stuck, Stopped, Interrupted };
  End end = End::Stuck;
  // The last open stage id.
  int stageId = 0;
  double gameSeconds = 0;
  long long frames = 0;
  // 0 when the stage was reached or the run was stopped, 1 when stuck, 130 when interrupted.
  int exitCode() const {
    if (end == End::Stuck) return 1;
    return end == End::Interrupted ? 130 : 0;
  }
};

// Plays on a runtime whose start-up scene has loaded (the app's first frame has run), advancing
// `clock` with every frame. Lines go to out as they happen.
AutoplayResult runAutoplay(eng::Runtime& rt, eng::FakeClock& clock, std::ostream& out,
                           const AutoplayOptions& options = {});

// Seconds as "M:SS" (stage times) and "H:MM:SS" (totals), truncated to whole seconds.
std::string formatMinutes(double seconds);
std::string formatHours(double seconds);

}  // namespace app

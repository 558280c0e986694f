#pragma once
// The autoplay: the game plays itself the way a sensible player would, through pointer events at
// the objects' screen positions only, on the fake clock, until a stage opens (the last one by
// default). It reads stories, pages through tutorials, closes dialogs, serves seated customers
// with the best-paying free succubus it has the stamina for, collects the payments and taps the
// register now and then.
//
// Output, one line each:
//   opening (id 1): 0:08 game time, total 0:00:08        the opening story ended (id 2 opened)
//   stage 1 (id 2): 4:37 game time, total 0:04:45        the next stage opened
//   reached stage 9 (id 10): total 2:13:05 game time, 3.2 s wall, 79850 frames
// A stage's time is M:SS (minutes may pass 59), the total H:MM:SS, both game time. A stage the
// run started in part-way (a resumed save) says "(resumed)" after its time. Failures:
//   stuck in stage 3 (id 4): WHY (total H:MM:SS game time, gold G of TARGET)
//   stopped in stage 3 (id 4): WHY (total …, … s wall, … frames)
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
  // The run ends once this stage id is open.
  int untilStageId = 10;
  // Game time after which the run counts as stuck.
  double timeLimitSeconds = 48 * 3600.0;
  // A story that has not ended, or a dialog that has not closed, after this long is stuck.
  double storyLimitSeconds = 1200;
  double dialogLimitSeconds = 180;
  // Runs after every frame (a window draws it); false stops the run, `why` saying what stopped
  // it ("the window was closed").
  std::function<bool(std::string& why)> frameHook;
};

struct AutoplayResult {
  enum class End { Reached, Stuck, Stopped };
  End end = End::Stuck;
  // The last open stage id.
  int stageId = 0;
  double gameSeconds = 0;
  long long frames = 0;
  // 0 when the stage was reached or the run was stopped, 1 when stuck.
  int exitCode() const { return end == End::Stuck ? 1 : 0; }
};

// Plays on a runtime whose start-up scene has loaded (the app's first frame has run), advancing
// `clock` with every frame. Lines go to out as they happen.
AutoplayResult runAutoplay(eng::Runtime& rt, eng::FakeClock& clock, std::ostream& out,
                           const AutoplayOptions& options = {});

// Seconds as "M:SS" (stage times) and "H:MM:SS" (totals), truncated to whole seconds.
std::string formatMinutes(double seconds);
std::string formatHours(double seconds);

}  // namespace app

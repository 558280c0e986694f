#pragma once
// Automation scripts: drive a runtime on the fake clock, line by line.
//
//   # a comment line; blank lines are skipped; "double quotes" keep spaces (\" \\ \n inside)
//   wait SECONDS                 frames of 1/60 s until at least SECONDS have passed
//   frames N
//   tap PATH                     press, one frame, release, at the centre of the object
//   drag FROM TO                 press on FROM, ten moves with a frame each, release over TO
//   background SECONDS           app paused, the clock advances, app resumed; no frames
//   expect PATH PROPERTY VALUE
//   print [PATH [PROPERTY]]      no PATH: every loaded scene's tree
//   pref KEY
//   screenshot FILE.png
//   network online|offline|auto  forces the device's reachability; auto reads the machine again
//   back                         the Back key (Escape), as the window delivers it; no frames
//   quit                         also stops when the game itself quits
//
// PATH: a root object of a loaded scene (kept-alive scene first; of roots sharing a name, the
// first that has the rest of the path), then child names or #N below it, inactive ones included.
// PROPERTY: active, text, sprite, fill, color, scale, position, interactable, enabled.
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Runtime;
class FakeClock;
class PrefsStore;
class Object;

// A script line that cannot be run as written (or a script file that cannot be read); what() is
// "FILE:LINE: problem".
class ScriptSyntaxError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Tap,
    Drag,
    Background,
    Expect,
    Print,
    Pref,
    Screenshot,
    Network,
    Back,
    Quit
  };
  Kind kind{};
  int line = 0;
  std::vector<std::string> args;  // the words after the command, quotes removed
  double seconds = 0;             // wait, background
  long long frames = 0;           // wait (rounded up), frames
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;

  // The whole script is checked before anything runs, so a typo near the end does not leave
  // a half-run scenario behind. Throws ScriptSyntaxError.
  static Script parse(std::string_view text, std::string file);
  static Script load(const std::filesystem::path& file);
};

// Splits one line into words: blanks separate them, double quotes keep them together. Throws
// std::invalid_argument naming the problem (an unterminated quote, a stray quote).
std::vector<std::string> splitScriptWords(std::string_view line);

class ScriptRunner {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // prefs may be null (then `pref` fails). Results go to out, failures to err.
  ScriptRunner(Runtime& rt, FakeClock& clock, PrefsStore* prefs, std::ostream& out,
               std::ostream& err);

  // Runs every command: 0 at the end or at `quit`, 1 at the first failing command (one line on
  // err naming the file and line). Exceptions from the frames pass through.
  int run(const Script& script);

  // One frame: the clock advances 1/60 s, the runtime steps, then the frame hook runs.
  void frame();

  // What `screenshot FILE.png` calls: false with one line in why. Without one the command fails.
  using Screenshot = std::function<bool(const std::filesystem::path& file, std::string& why)>;
  void setScreenshot(Screenshot shot) { screenshot_ = std::move(shot); }
  // Runs after every frame (a window shows it there); false stops the script as `quit` would
  // (the window was closed).
  void setFrameHook(std::function<bool()> hook) { frameHook_ = std::move(hook); }

 private:
  bool exec(const Script& script, const ScriptCommand& c, bool& quit);
  Object* resolve(const std::string& path, std::string& why) const;
  Vec2 centre(const Object& o) const;

  Runtime& rt_;
  FakeClock& clock_;
  PrefsStore* prefs_;
  std::ostream& out_;
  std::ostream& err_;
  Screenshot screenshot_;
  std::function<bool()> frameHook_;
  bool stopped_ = false;  // the frame hook asked to stop
};

// The tree of every loaded scene, the kept-alive scene first: one "scene NAME" line each, then
// the objects indented two spaces a level, "(inactive)" after those switched off themselves.
void printSceneTree(Runtime& rt, std::ostream& out);
// One object and its subtree, starting at indent level depth.
void printObjectTree(const Object& o, std::ostream& out, int depth = 0);

// A property of an object as the script language prints it; false with why set when the object
// lacks the component. property must be one of the names above.
bool readProperty(const Object& o, std::string_view property, std::string& value, std::string& why);
// True when expected matches actual: numbers and comma lists of numbers within 0.01, anything
// else as exact text.
bool propertyMatches(std::string_view actual, std::string_view expected);
// A float in its shortest round-trip form ("1.2", "540", never "-0").
std::string formatNumber(float f);

}  // namespace eng

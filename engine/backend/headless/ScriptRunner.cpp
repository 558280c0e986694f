/*
 * Parses a line-based script language and runs it against a Runtime on a fake clock, frame by
 * frame. Script::parse() splits each line into words and checks them against a command table, so
 * exec() can rely on argument counts, numbers and property names without testing them again.
 * exec() finds objects by path, sends pointer input, moves time through frame(), and compares or
 * prints properties as text. Syntax errors are thrown as ScriptSyntaxError before any command
 * runs; a command that fails while running reports its script line to the error stream and makes
 * run() return 1.
 */
#include "engine/backend/headless/ScriptRunner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/FileRead.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace eng {

namespace {

using Kind = ScriptCommand::Kind;

// parseCommand() checks names against this list and readProperty() has a branch for each. A name
// added here needs a branch there, and a place in the list spelled out in parseCommand()'s error
// message.
constexpr std::array<std::string_view, 9> kProperties = {
    "active", "text", "sprite", "fill", "color", "scale", "position", "interactable", "enabled"};

// Frames between the press and the release of a drag.
constexpr int kDragMoves = 10;
// Numbers (and lists of them) in `expect` match within this.
constexpr double kTolerance = 0.01;
// Longer waits are typos; this also keeps the frame count well inside its type.
constexpr double kMaxSeconds = 1e6;

bool isProperty(std::string_view p) {
  return std::find(kProperties.begin(), kProperties.end(), p) != kProperties.end();
}

bool parseDouble(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole word must be used up, so "12px" fails. from_chars also reads "inf" and "nan", which
  // isfinite() turns away.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// "1,2,3" -> {1, 2, 3}; false unless every item is a finite number.
bool parseNumbers(std::string_view s, std::vector<double>& out) {
  out.clear();
  for (;;) {
    const auto comma = s.find(',');
    double v = 0;
    // With no comma left, substr() takes the rest, so the last item goes the same way as the
    // others. An empty item fails, which rules out "", "1,,2" and "1,".
    if (!parseDouble(s.substr(0, comma), v)) return false;
    out.push_back(v);
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

// Writes the escapes that splitScriptWords() reads back; the two must change together.
std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

// A word as it would be written in a script: bare when it can be, quoted otherwise.
std::string asWritten(std::string_view s) {
  const bool bare = !s.empty() && s.find_first_of(" \t\"\\\n") == std::string_view::npos;
  return bare ? std::string(s) : quoted(s);
}

std::string hex2(float channel) {
  // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, written "80". Clamping first keeps
  // the result within two digits, all that buf has room for beside the terminator.
  const long v = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02lx", v);
  return buf;
}

}  // namespace

// ---------------------------------------------------------------- parsing

std::vector<std::string> splitScriptWords(std::string_view line) {
  // Blanks separate words. A quoted word may hold blanks or be empty, while a bare word keeps its
  // backslashes as they are. Counting '\r' as a blank drops the tail of a line that ends in CRLF.
  std::vector<std::string> words;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash that ends the line is added as a plain character, but the quote is then
        // still open and the check after the loop throws.
        if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          if (e == 'n') {
            word += '\n';
          } else if (e == '"' || e == '\\') {
            word += e;
          } else {
            throw std::invalid_argument(std::string("unknown escape \\") + e +
                                        " in a quoted string (\\\" \\\\ \\n are known)");
          }
          continue;
        }
        word += c;
      }
      if (!closed) throw std::invalid_argument("unterminated quoted string");
      // Without this, "a"b would quietly become two words with no blank between them.
      if (i < line.size() && !blank(line[i]))
        throw std::invalid_argument("a quoted string must be followed by a blank");
    } else {
      while (i < line.size() && !blank(line[i])) {
        if (line[i] == '"')
          throw std::invalid_argument("a quote inside a word (quote the whole word)");
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

namespace {

// The argument counts leave out the command's own name; usage is the text shown when a count is
// wrong.
struct CommandForm {
  std::string_view name;
  Kind kind;
  std::size_t minArgs, maxArgs;
  std::string_view usage;
};

constexpr std::array<CommandForm, 12> kCommands = {{
    {"wait", Kind::Wait, 1, 1, "wait SECONDS"},
    {"frames", Kind::Frames, 1, 1, "frames N"},
    {"tap", Kind::Tap, 1, 1, "tap PATH"},
    {"drag", Kind::Drag, 2, 2, "drag FROM TO"},
    {"background", Kind::Background, 1, 1, "background SECONDS"},
    {"expect", Kind::Expect, 3, 3, "expect PATH PROPERTY VALUE"},
    {"print", Kind::Print, 0, 2, "print [PATH [PROPERTY]]"},
    {"pref", Kind::Pref, 1, 1, "pref KEY"},
    {"screenshot", Kind::Screenshot, 1, 1, "screenshot FILE.png"},
    {"network", Kind::Network, 1, 1, "network online|offline|auto"},
    {"back", Kind::Back, 0, 0, "back"},
    {"quit", Kind::Quit, 0, 0, "quit"},
}};

// Needs at least one word, since front() is read at once; Script::parse() sees to that by skipping
// blank lines. Errors are thrown without a position, which Script::parse() adds.
ScriptCommand parseCommand(std::vector<std::string> words, int line) {
  const std::string name = words.front();
  const auto entry = std::find_if(kCommands.begin(), kCommands.end(),
                                  [&](const CommandForm& s) { return s.name == name; });
  if (entry == kCommands.end()) throw std::invalid_argument("unknown command " + asWritten(name));
  ScriptCommand c;
  c.kind = entry->kind;
  c.line = line;
  c.args.assign(words.begin() + 1, words.end());
  if (c.args.size() < entry->minArgs || c.args.size() > entry->maxArgs)
    throw std::invalid_argument("usage: " + std::string(entry->usage));
  // Only an expected value may be empty (an empty text or sprite).
  for (std::size_t i = 0; i < c.args.size(); ++i)
    if (c.args[i].empty() && !(c.kind == Kind::Expect && i == 2))
      throw std::invalid_argument("usage: " + std::string(entry->usage) + " (an empty word)");

  switch (c.kind) {
    case Kind::Wait:
    case Kind::Background:
      // At 60 frames a second, "wait 0.01" comes to 0.6 frames and is rounded up to 1, while "wait
      // 0" runs none.
      if (!parseDouble(c.args[0], c.seconds) || c.seconds < 0 || c.seconds > kMaxSeconds)
        throw std::invalid_argument(name + " needs SECONDS (a number from 0 to 1000000), not " +
                                    asWritten(c.args[0]));
      // Enough whole frames to cover the time; the epsilon keeps "wait 1" at 60 frames.
      c.frames = static_cast<long long>(std::ceil(c.seconds / ScriptRunner::kFrameSeconds - 1e-6));
      break;
    case Kind::Frames: {
      const auto& a = c.args[0];
      // "1.5" stops at the dot short of the end, and a number too large for the type sets the
      // error code; both are refused.
      auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), c.frames);
      if (ec != std::errc() || end != a.data() + a.size() || c.frames < 0)
        throw std::invalid_argument("frames needs N (a whole number, 0 or more), not " +
                                    asWritten(a));
      break;
    }
    case Kind::Expect:
    case Kind::Print:
      // "print" with no property has fewer than two arguments and passes untested.
      if (c.args.size() >= 2 && !isProperty(c.args[1]))
        throw std::invalid_argument(
            "unknown property " + asWritten(c.args[1]) +
            " (active, text, sprite, fill, color, scale, position, interactable, enabled)");
      break;
    case Kind::Screenshot:
      // The length test refuses a bare ".png", which has no name before the extension.
      if (!c.args[0].ends_with(".png") || c.args[0].size() <= 4)
        throw std::invalid_argument("screenshot needs a FILE.png, not " + asWritten(c.args[0]));
      break;
    case Kind::Network:
      if (c.args[0] != "online" && c.args[0] != "offline" && c.args[0] != "auto")
        throw std::invalid_argument("network needs online, offline or auto, not " +
                                    asWritten(c.args[0]));
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

Script Script::parse(std::string_view text, std::string file) {
  Script s;
  s.file = std::move(file);
  int lineNo = 0;
  while (!text.empty() || lineNo == 0) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A newline at the very end leaves the text empty, so no further line is counted after it.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    const auto first = line.find_first_not_of(" \t\r");
    // Only whole lines are comments: "#" also starts colours and child indices.
    if (first == std::string_view::npos || line[first] == '#') continue;
    try {
      s.commands.push_back(parseCommand(splitScriptWords(line), lineNo));
    } catch (const std::invalid_argument& e) {
      // Puts the position in front of the helper's message, as in "demo.txt:3: unknown command
      // jump". Parsing stops at the first bad line.
      throw ScriptSyntaxError(s.file + ":" + std::to_string(lineNo) + ": " + e.what());
    }
  }
  return s;
}

Script Script::load(const std::filesystem::path& file) {
  // The longest script we have is a few kilobytes; a megabyte is generous.
  constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
  std::string why;
  const std::optional<std::string> text = readRegularFile(file, kMaxScriptBytes, why);
  // An unreadable file gives the same exception type as a syntax error, so a caller has one type
  // to catch for both.
  if (!text) throw ScriptSyntaxError(file.string() + ": cannot read the script (" + why + ")");
  return parse(*text, file.string());
}

// ---------------------------------------------------------------- properties

std::string formatNumber(float f) {
  if (f == 0) f = 0;  // no "-0"
  char buf[32];
  // to_chars writes the shortest digits that read back as the same float, so 0.1f gives "0.1". It
  // adds no terminator, so the string is built up to the returned end pointer.
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

bool readProperty(const Object& o, std::string_view p, std::string& value, std::string& why) {
  // Sets the reason and returns false, so a branch can leave with "return need(...)". On failure
  // the caller reads why, on success value.
  const auto need = [&](std::string_view component) {
    why = o.path() + " has no " + std::string(component) + " (for " + std::string(p) + ")";
    return false;
  };
  if (p == "active") {
    // Takes the parents into account, unlike the "(inactive)" mark of printObjectTree(), which
    // shows the object's own flag. A child that is switched on under a hidden parent reads "false"
    // here but is printed without the mark.
    value = o.activeInHierarchy() ? "true" : "false";
  } else if (p == "text") {
    const auto* l = o.getComponent<Label>();
    if (!l) return need("Label");
    value = l->text;
  } else if (p == "sprite" || p == "fill") {
    const auto* i = o.getComponent<Image>();
    if (!i) return need("Image");
    value = p == "sprite" ? i->sprite : formatNumber(i->fillAmount());
  } else if (p == "color" || p == "enabled") {
    const auto* g = o.getComponent<Graphic>();
    if (!g) return need("Graphic");
    const Color c = g->color;
    // Opaque red reads "#ff0000ff". propertyMatches() compares colours as exact text, so a script
    // must write lower-case digits and include the alpha.
    value = p == "enabled" ? (g->enabled() ? "true" : "false")
                           : "#" + hex2(c.r) + hex2(c.g) + hex2(c.b) + hex2(c.a);
  } else if (p == "scale") {
    const Vec3 s = o.localScale();
    value = formatNumber(s.x) + "," + formatNumber(s.y) + "," + formatNumber(s.z);
  } else if (p == "position") {
    const Vec3 w = o.worldPosition();
    value = formatNumber(w.x) + "," + formatNumber(w.y);
  } else if (p == "interactable") {
    const auto* b = o.getComponent<Button>();
    if (!b) return need("Button");
    value = b->interactable ? "true" : "false";
  } else {
    why = "unknown property " + std::string(p);
    return false;
  }
  return true;
}

bool propertyMatches(std::string_view actual, std::string_view expected) {
  if (actual == expected) return true;
  std::vector<double> a, e;
  // Unless both sides are number lists of the same length, just the exact text above counts: "1,2"
  // does not match "1,2,0". A label's text is compared by value too when it is numeric, so "3.00"
  // matches "3".
  if (!parseNumbers(actual, a) || !parseNumbers(expected, e) || a.size() != e.size()) return false;
  // An actual 0.333 matches an expected 0.33, being 0.003 off, but not 0.35, which is 0.017 off.
  // One item out of range fails the whole list.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(std::fabs(a[i] - e[i]) <= kTolerance)) return false;
  return true;
}

// ---------------------------------------------------------------- trees

void printObjectTree(const Object& o, std::ostream& out, int depth) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.activeSelf()) out << " (inactive)";
  out << '\n';
  // Children of an inactive object are printed as well, each level indented by two more spaces.
  for (std::size_t i = 0; i < o.childCount(); ++i) printObjectTree(*o.child(i), out, depth + 1);
}

void printSceneTree(Runtime& rt, std::ostream& out) {
  std::vector<Scene*> scenes{&rt.persistentScene()};
  for (Scene* s : rt.loadedScenes()) scenes.push_back(s);
  for (Scene* s : scenes) {
    out << "scene " << s->name() << '\n';
    for (Object* r : s->rootObjects()) printObjectTree(*r, out, 1);
  }
}

// ---------------------------------------------------------------- running

ScriptRunner::ScriptRunner(Runtime& rt, FakeClock& clock, PrefsStore* prefs, std::ostream& out,
                           std::ostream& err)
    : rt_(rt), clock_(clock), prefs_(prefs), out_(out), err_(err) {}

void ScriptRunner::frame() {
  // The clock moves before the step, so code that reads it during the step sees this frame's time.
  // Both advance by kFrameSeconds, which keeps them together.
  clock_.advance(kFrameSeconds);
  rt_.step(static_cast<float>(kFrameSeconds));
  // The hook runs after the step. Its false ends a wait early and makes run() leave after the
  // current command; that alone is no failure, and run() still returns 0.
  if (frameHook_ && !frameHook_()) stopped_ = true;
}

Object* ScriptRunner::resolve(const std::string& path, std::string& why) const {
  // "Canvas/Panel/Start" splits into the root name "Canvas" and the rest "Panel/Start", which is
  // looked up below that root. A path without a slash names the root itself.
  const auto slash = path.find('/');
  const std::string_view head = std::string_view(path).substr(0, slash);
  const std::string_view rest =
      slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
  // Persistent roots go first, so when the same path exists there and in a loaded scene, the
  // persistent object is found.
  std::vector<Object*> roots = rt_.persistentScene().rootObjects();
  for (Scene* s : rt_.loadedScenes()) {
    auto r = s->rootObjects();
    roots.insert(roots.end(), r.begin(), r.end());
  }
  bool rootFound = false;
  // Roots may share a name (one kept alive, one in the scene): the first that has the rest wins.
  for (Object* r : roots) {
    if (r->name() != head) continue;
    rootFound = true;
    if (Object* hit = rest.empty() ? r : r->find(rest)) return hit;
  }
  why = rootFound
            ? "no object " + path + " (no " + std::string(rest) + " below a root " +
                  std::string(head) + ")"
            : "no object " + path + " (no root object " + std::string(head) + " in a loaded scene)";
  return nullptr;
}

Vec2 ScriptRunner::centre(const Object& o) const {
  Vec2 lo, hi;
  o.worldRect(lo, hi);
  // Corners (10, 20) and (30, 60) give (20, 40).
  return (lo + hi) * 0.5f;
}

int ScriptRunner::run(const Script& script) {
  for (const ScriptCommand& c : script.commands) {
    bool quit = false;
    if (!exec(script, c, quit)) return 1;
    // Looked at between commands: the script's own quit, a hook that asked to stop, or the
    // runtime's quit request each end the run with 0, leaving the remaining commands unrun.
    if (quit || stopped_ || rt_.quitRequested()) break;
  }
  out_.flush();
  return 0;
}

bool ScriptRunner::exec(const Script& script, const ScriptCommand& c, bool& quit) {
  const std::string where = script.file + ":" + std::to_string(c.line) + ": ";
  std::string why;
  const auto fail = [&](const std::string& message) {
    out_.flush();  // keep what was printed before the failure in order with it
    err_ << where << message << '\n';
    err_.flush();
    return false;
  };

  switch (c.kind) {
    case Kind::Wait:
    case Kind::Frames:
      for (long long i = 0; i < c.frames && !stopped_; ++i) frame();
      return true;

    case Kind::Tap: {
      Object* o = resolve(c.args[0], why);
      if (!o) return fail("tap: " + why);
      // Taken once, before the press: if the object moves during the frame, the release still
      // happens at the old spot.
      const Vec2 at = centre(*o);
      auto& events = rt_.service<EventSystem>();
      events.pointerDown(at);
      // Lets the runtime step once with the pointer held down. No frame follows the release, so an
      // effect that needs a step shows after a later command that runs frames.
      frame();
      events.pointerUp(at);
      return true;
    }

    case Kind::Drag: {
      Object* from = resolve(c.args[0], why);
      if (!from) return fail("drag: " + why);
      Object* to = resolve(c.args[1], why);
      if (!to) return fail("drag: " + why);
      // Both ends are fixed before the press, so the path does not follow an object that moves
      // during the drag.
      const Vec2 a = centre(*from), b = centre(*to);
      auto& events = rt_.service<EventSystem>();
      events.pointerDown(a);
      frame();
      for (int i = 1; i <= kDragMoves; ++i) {
        // Runs from 0.1 to 1: a drag from x 0 to 200 moves to 20, 40 and so on up to 200, so the
        // pointer is already at the target when it is released.
        const float t = static_cast<float>(i) / kDragMoves;
        events.pointerMove({lerp(a.x, b.x, t), lerp(a.y, b.y, t)});
        frame();
      }
      events.pointerUp(b);
      return true;
    }

    case Kind::Background:
      // The time passes in one jump between the two pause calls, with no frame run: "background
      // 30" puts the clock 30 seconds ahead without a single step.
      rt_.setApplicationPaused(true);
      clock_.advance(c.seconds);
      rt_.setApplicationPaused(false);
      return true;

    case Kind::Expect: {
      Object* o = resolve(c.args[0], why);
      if (!o) return fail("expect: " + why);
      std::string actual;
      // Reads the state as the commands before left it, since no frame runs here; a change that
      // takes time needs a wait first.
      if (!readProperty(*o, c.args[1], actual, why)) return fail("expect: " + why);
      if (!propertyMatches(actual, c.args[2]))
        return fail("expected " + c.args[0] + " " + c.args[1] + " = " + asWritten(c.args[2]) +
                    ", got " + asWritten(actual));
      return true;
    }

    case Kind::Print: {
      if (c.args.empty()) {
        printSceneTree(rt_, out_);
        return true;
      }
      Object* o = resolve(c.args[0], why);
      if (!o) return fail("print: " + why);
      if (c.args.size() == 1) {
        printObjectTree(*o, out_);
        return true;
      }
      std::string value;
      if (!readProperty(*o, c.args[1], value, why)) return fail("print: " + why);
      out_ << value << '\n';
      return true;
    }

    case Kind::Pref: {
      if (!prefs_) return fail("pref: no preferences store");
      // Tried as a string first, then as an integer. A key found as neither prints a marker and
      // does not fail the script.
      if (auto s = prefs_->getString(c.args[0])) {
        out_ << *s << '\n';
      } else if (auto i = prefs_->getInt(c.args[0])) {
        out_ << *i << '\n';
      } else {
        out_ << "<absent>\n";
      }
      return true;
    }

    case Kind::Screenshot:
      if (!screenshot_) return fail("screenshot: nothing to draw with");
      // The callback fills in why, and its text becomes the message as it stands, without the
      // command's name in front.
      if (!screenshot_(c.args[0], why)) return fail(why);
      return true;

    case Kind::Network: {
      auto& net = rt_.service<Reachability>();
      if (c.args[0] == "auto") {
        net.force(std::nullopt);
      } else {
        // parseCommand() let just three words through, so what is neither "auto" nor "online" here
        // is "offline".
        net.force(c.args[0] == "online");
      }
      return true;
    }

    case Kind::Back:
      rt_.service<EventSystem>().back();
      return true;
    case Kind::Quit:
      // The loop belongs to run(), which reads this flag once the command has returned.
      quit = true;
      return true;
  }
  return true;
}

}  // namespace eng

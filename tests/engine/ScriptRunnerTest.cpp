// The automation script runner on a small engine-only scene: timing, pointer input through the
// event system, properties, messages naming lines, the tree dump, and the pause notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptRunner.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace eng;

namespace {

// Collects what the scene's components observe. They are added without constructor arguments, so
// they reach it through gLog.
struct Log {
  std::vector<std::string> pauses;  // "pause@SECONDS" / "resume@SECONDS", real time
  int updates = 0;
  int clicks = 0;
  int drags = 0;
  std::string droppedBy;
};
// Set in SetUp and cleared in TearDown. The components use it unchecked, so it must be set before
// a frame runs.
Log* gLog = nullptr;

class Watcher : public ComponentT<Watcher> {
 public:
  void update() override { ++gLog->updates; }
  void onApplicationPause(bool paused) override {
    std::ostringstream s;
    // The time is printed with the stream's default precision; a test that expects such an entry
    // has to format its number the same way.
    s << (paused ? "pause@" : "resume@") << runtime().realtimeSinceStartup();
    gLog->pauses.push_back(s.str());
  }
};

class Counter : public ComponentT<Counter> {
 public:
  void clicked() { ++gLog->clicks; }
};

class Draggable : public ComponentT<Draggable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  void onBeginDrag(PointerEventData&) override {}
  void onDrag(PointerEventData&) override { ++gLog->drags; }
  void onEndDrag(PointerEventData&) override {}
};

class DropSlot : public ComponentT<DropSlot>, public IDropHandler {
 public:
  void onDrop(PointerEventData& e) override {
    // Stays empty until a drop arrives, so "(nothing)" means a drop without a dragged object and
    // not a missing drop.
    gLog->droppedBy = e.pointerDrag ? e.pointerDrag->name() : "(nothing)";
  }
};

// Moves its root to the kept-alive scene when it wakes, as the game's start-up does.
class KeepAlive : public ComponentT<KeepAlive> {
 public:
  void awake() override { runtime().dontDestroyOnLoad(object()); }
};

// Creates a child placed relative to its parent, with a default size large enough to be hit by a
// tap.
Object* box(Object* parent, const char* name, Vec2 at, Vec2 size = {200, 100}) {
  Object* o = parent->createChild(name);
  o->setAnchoredPosition(at);
  o->setSize(size);
  return o;
}

// The order of the members matters: the runtime refers to the clock and the random source, and the
// runner to the runtime, the store and both streams, so each must be declared after what it uses.
struct ScriptRunnerTest : ::testing::Test {
  FakeClock clock;
  Random random{7};
  Runtime rt{clock, random};
  std::unique_ptr<PrefsStore> prefs = PrefsStore::openMemory();
  std::ostringstream out, err;
  ScriptRunner runner{rt, clock, prefs.get(), out, err};
  Log log;

  void SetUp() override {
    gLog = &log;
    rt.registerScene("ui", [](Scene& s) {
      Object* canvas = s.createRoot("Canvas");
      canvas->addComponent<Canvas>();
      canvas->setSize({1080, 1920});
      // Children are offset from this point, so Play at {-200, 300} is reported at 340,1260 and
      // Slot at {300, -400} at 840,560.
      canvas->setLocalPosition({540, 960, 0});
      canvas->addComponent<Watcher>();

      Object* play = box(canvas, "Play", {-200, 300});
      play->addComponent<Image>()->sprite = "Sprites/UI/play";
      // The counter is added before the button's handler, which needs a pointer to it.
      auto* counter = play->addComponent<Counter>();
      play->addComponent<Button>()->onClick.add(counter, &Counter::clicked);
      Object* caption = box(play, "Label", {0, 0});
      caption->addComponent<Label>()->text = "スタート";

      Object* piece = box(canvas, "Piece", {-300, -400}, {120, 120});
      piece->addComponent<Image>()->color = {1, 0, 0, 1};
      piece->addComponent<Draggable>();

      Object* slot = box(canvas, "Slot", {300, -400}, {200, 200});
      auto* slotImage = slot->addComponent<Image>();
      // Printed as #0080ff40: 0.5 of 255 rounds to 128, hex 80, and 0.25 of 255 rounds to 64, hex
      // 40.
      slotImage->color = {0, 0.5f, 1, 0.25f};
      slotImage->setFillAmount(0.25f);
      slot->addComponent<DropSlot>();
      slot->setLocalScale({2, 2, 1});

      Object* hidden = box(canvas, "Hidden", {0, 0});
      hidden->addComponent<Label>()->text = "two words";
      hidden->setActive(false);
      // Inner is not switched off itself; it is inactive only through its parent.
      box(hidden, "Inner", {0, 0});

      // Shares its name with the root that the "keep" scene leaves behind, so path lookup has two
      // candidates.
      s.createRoot("Shared")->createChild("FromScene");
    });
    rt.registerScene("keep", [](Scene& s) {
      Object* keep = s.createRoot("Shared");
      keep->createChild("FromKeep");
      keep->addComponent<KeepAlive>();
    });
    // This scene has to come first: its root moves itself to the kept-alive scene on waking and so
    // is still there after "ui" is loaded. The frame after each request lets the load take place.
    rt.loadSceneAsync("keep");
    runner.frame();
    rt.loadSceneAsync("ui");
    runner.frame();
    // Drops what was counted while loading. The assignment keeps the object in place, so gLog
    // stays valid.
    log = {};
  }
  void TearDown() override { gLog = nullptr; }

  // Runtime messages start with "t.txt" and the line within this text. The result is 0 for success
  // and 1 for a failed command; a syntax error is thrown by the parser instead.
  int run(const std::string& text) { return runner.run(Script::parse(text, "t.txt")); }
};

TEST_F(ScriptRunnerTest, WaitAndFramesStepWholeFramesOnTheFakeClock) {
  struct Case {
    std::string line;
    long long frames;
  };
  // Seconds become whole frames at 60 per second, rounded up: 0.02 s is 1.2 frames and takes 2,
  // while 2.5 s is exactly 150.
  const std::vector<Case> cases = {
      {"wait 1", 60},  {"wait 0.5", 30}, {"wait 0.02", 2},  {"wait 0", 0},
      {"frames 7", 7}, {"frames 0", 0},  {"wait 2.5", 150},
  };
  for (const auto& c : cases) {
    // The cases share one runtime, so each is measured as a difference from its own start.
    const long long frames0 = rt.time().frameCount;
    const double real0 = clock.realtimeSinceStartup();
    const double game0 = rt.time().time;
    const int updates0 = log.updates;
    ASSERT_EQ(run(c.line), 0) << c.line << ": " << err.str();
    EXPECT_EQ(rt.time().frameCount - frames0, c.frames) << c.line;
    EXPECT_EQ(log.updates - updates0, c.frames) << c.line;
    EXPECT_NEAR(clock.realtimeSinceStartup() - real0, c.frames / 60.0, 1e-9) << c.line;
    EXPECT_NEAR(rt.time().time - game0, c.frames / 60.0, 1e-4) << c.line;
  }
}

TEST_F(ScriptRunnerTest, TapClicksTheButtonThroughTheEventSystem) {
  const long long frames0 = rt.time().frameCount;
  ASSERT_EQ(run("tap Canvas/Play\n"), 0) << err.str();
  EXPECT_EQ(log.clicks, 1);
  EXPECT_EQ(rt.time().frameCount - frames0, 1) << "press, one frame, release";

  rt.find("Canvas/Play")->getComponent<Button>()->interactable = false;
  // The tap itself still succeeds on a disabled button; only the click is missing.
  ASSERT_EQ(run("tap Canvas/Play\nexpect Canvas/Play interactable false\n"), 0) << err.str();
  EXPECT_EQ(log.clicks, 1) << "a button that is not interactable ignores the tap";
}

TEST_F(ScriptRunnerTest, TapOnAChildReachesTheButtonAbove) {
  // The label is no raycast target: the tap lands on the button's image underneath.
  ASSERT_EQ(run("tap Canvas/Play/Label\n"), 0) << err.str();
  // The label sits at {0, 0} inside Play with the same size, so its position is also the button's.
  EXPECT_EQ(log.clicks, 1);
}

TEST_F(ScriptRunnerTest, DragDropsOnTheTarget) {
  const long long frames0 = rt.time().frameCount;
  ASSERT_EQ(run("drag Canvas/Piece Canvas/Slot\n"), 0) << err.str();
  EXPECT_EQ(log.droppedBy, "Piece");
  // Lower bounds only, so the number of steps in a drag may change without breaking the test.
  EXPECT_GE(log.drags, 5) << "the moves between press and release reach the drag handler";
  EXPECT_GE(rt.time().frameCount - frames0, 10) << "a frame for each move";
  EXPECT_EQ(log.clicks, 0);
}

TEST_F(ScriptRunnerTest, ExpectReadsEveryProperty) {
  // A "#" starts a comment only at the beginning of a line; in a color or in "#1" it is part of
  // the word. Child numbers count from zero: Canvas/#1 is Piece, whose sprite is empty, while
  // counting from one would reach Play, which has a sprite.
  const std::string script = R"(# every property, as printed
expect Canvas/Play active true
expect Canvas/Hidden active false
expect Canvas/Hidden/Inner active false
expect Canvas/Play/Label text スタート
expect Canvas/Hidden text "two words"
expect Canvas/Play sprite Sprites/UI/play
expect Canvas/Piece sprite ""
expect Canvas/Slot fill 0.25
expect Canvas/Slot color #0080ff40
expect Canvas/Piece color #ff0000ff
expect Canvas/Slot scale 2,2,1
expect Canvas/Play position 340,1260
expect Canvas/Slot position 840,560
expect Canvas/Play interactable true
expect Canvas/Play enabled true
expect Canvas/#1 sprite ""
)";
  EXPECT_EQ(run(script), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunnerTest, ExpectComparesNumbersWithinAHundredth) {
  struct Case {
    std::string value;
    bool matches;
  };
  // Each part is compared separately: 340.004 and 1259.995 are off by 0.004 and 0.005 and match,
  // 340.02 is off by 0.02 and does not. The number of parts must agree, and exponents are read as
  // numbers.
  const std::vector<Case> cases = {
      {"340,1260", true},    {"340.004,1259.995", true}, {"340.02,1260", false}, {"340", false},
      {"340,1260,0", false}, {"340,abc", false},         {"3.4e2,1.26e3", true},
  };
  for (const auto& c : cases) {
    // The stream gathers text over all runs, so it is emptied before each check of a single
    // message.
    err.str("");
    EXPECT_EQ(run("expect Canvas/Play position " + c.value + "\n"), c.matches ? 0 : 1) << c.value;
    EXPECT_EQ(err.str().empty(), c.matches) << c.value << ": " << err.str();
  }
  // One third is 0.0033 away from 0.33, within the tolerance, but 0.0133 away from 0.32.
  rt.find("Canvas/Slot")->getComponent<Image>()->setFillAmount(1.0f / 3);
  EXPECT_EQ(run("expect Canvas/Slot fill 0.33\n"), 0) << err.str();
  EXPECT_EQ(run("expect Canvas/Slot fill 0.32\n"), 1);
}

TEST_F(ScriptRunnerTest, AFailingExpectNamesTheLineAndStopsTheScript) {
  const std::string script = "# intro\n\nframes 1\nexpect Canvas/Play/Label text Start\nframes 5\n";
  const long long frames0 = rt.time().frameCount;
  EXPECT_EQ(run(script), 1);
  EXPECT_EQ(err.str(), "t.txt:4: expected Canvas/Play/Label text = Start, got スタート\n");
  EXPECT_EQ(rt.time().frameCount - frames0, 1) << "nothing after the failing line runs";

  err.str("");
  // A value with a blank is quoted in the message, and so is an empty one below, so both can be
  // told from plain words.
  EXPECT_EQ(run("expect Canvas/Play/Label text \"Start now\"\n"), 1);
  EXPECT_EQ(err.str(), "t.txt:1: expected Canvas/Play/Label text = \"Start now\", got スタート\n");

  err.str("");
  EXPECT_EQ(run("expect Canvas/Piece sprite x\n"), 1);
  EXPECT_EQ(err.str(), "t.txt:1: expected Canvas/Piece sprite = x, got \"\"\n");
}

TEST_F(ScriptRunnerTest, MissingObjectsAndComponentsNameTheLine) {
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"expect Nowhere active true", "t.txt:2: expect: no object Nowhere (no root object"},
      {"expect Canvas/Nope active true",
       "t.txt:2: expect: no object Canvas/Nope (no Nope below a root Canvas)"},
      {"expect Canvas/#9 active true", "t.txt:2: expect: no object Canvas/#9"},
      {"tap Canvas/Play/Gone", "t.txt:2: tap: no object Canvas/Play/Gone"},
      {"drag Canvas/Piece Canvas/Gone", "t.txt:2: drag: no object Canvas/Gone"},
      {"expect Canvas text x", "t.txt:2: expect: Canvas has no Label (for text)"},
      {"print Canvas/Piece interactable", "t.txt:2: print: Canvas/Piece has no Button"},
      {"expect Canvas fill 1", "t.txt:2: expect: Canvas has no Image (for fill)"},
      {"expect Canvas color #ffffffff", "t.txt:2: expect: Canvas has no Graphic (for color)"},
      {"screenshot shot.png", "t.txt:2: screenshot: nothing to draw with"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(run("frames 1\n" + c.line + "\n"), 1) << c.line;
    const std::string e = err.str();
    EXPECT_TRUE(e.starts_with(c.message)) << c.line << "\n got: " << e;
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
  }
}

TEST_F(ScriptRunnerTest, PathsPreferTheKeptAliveScene) {
  ASSERT_EQ(run("print Shared\nexpect Shared/FromKeep active true\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "Shared\n  FromKeep\n") << "the kept-alive root comes first";
  EXPECT_EQ(run("expect Shared/FromScene active true\n"), 0)
      << "a root of the same name further on has the rest of the path: " << err.str();
}

TEST_F(ScriptRunnerTest, PrintDumpsEveryLoadedScene) {
  // Inner carries no mark although it counts as inactive for expect: the dump marks an object's
  // own switch, not the state inherited from its parent.
  ASSERT_EQ(run("print\n"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "scene DontDestroyOnLoad\n"
            "  Shared\n"
            "    FromKeep\n"
            "scene ui\n"
            "  Canvas\n"
            "    Play\n"
            "      Label\n"
            "    Piece\n"
            "    Slot\n"
            "    Hidden (inactive)\n"
            "      Inner\n"
            "  Shared\n"
            "    FromScene\n");
}

TEST_F(ScriptRunnerTest, PrintShowsASubtreeOrAProperty) {
  // A subtree is printed without a scene heading and with its root at the left margin, and a
  // property as its bare value, without quotes.
  ASSERT_EQ(run("print Canvas/Hidden\nprint Canvas/Play/Label text\nprint Canvas/Slot "
                "position\nprint Canvas/Slot scale\nprint Canvas/Slot fill\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Hidden (inactive)\n  Inner\nスタート\n840,560\n2,2,1\n0.25\n");
}

TEST_F(ScriptRunnerTest, PrefPrintsStoredValues) {
  prefs->setString("0PLAYER", R"({"id":1})");
  prefs->setInt("Mute", 1);
  // An absent key is printed as such and is no failure, so the script still returns 0.
  ASSERT_EQ(run("pref 0PLAYER\npref Mute\npref Nothing\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "{\"id\":1}\n1\n<absent>\n");

  std::ostringstream out2, err2;
  // A runner may be built without a store; the null matters only once a pref command runs.
  ScriptRunner noPrefs(rt, clock, nullptr, out2, err2);
  EXPECT_EQ(noPrefs.run(Script::parse("pref Mute\n", "t.txt")), 1);
  EXPECT_EQ(err2.str(), "t.txt:1: pref: no preferences store\n");
}

TEST_F(ScriptRunnerTest, BackgroundPausesWithTheClockMovingAndNoFrames) {
  const long long frames0 = rt.time().frameCount;
  const double game0 = rt.time().time;
  const double real0 = clock.realtimeSinceStartup();
  // The clock jumps by 30 seconds between the two notifications, so the first entry carries the
  // old time and the second the new one.
  ASSERT_EQ(run("background 30\n"), 0) << err.str();
  EXPECT_EQ(rt.time().frameCount, frames0) << "no frames while in the background";
  EXPECT_EQ(rt.time().time, game0);
  EXPECT_NEAR(clock.realtimeSinceStartup() - real0, 30, 1e-9);
  std::ostringstream pause, resume;
  pause << "pause@" << real0;
  resume << "resume@" << real0 + 30;
  EXPECT_EQ(log.pauses, (std::vector<std::string>{pause.str(), resume.str()}));
  EXPECT_FALSE(rt.applicationPaused());
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptAtOnce) {
  const long long frames0 = rt.time().frameCount;
  // Canvas is active, so the last line would fail and return 1 if it were reached.
  EXPECT_EQ(run("frames 2\nquit\nframes 5\nexpect Canvas active false\n"), 0) << err.str();
  EXPECT_EQ(rt.time().frameCount - frames0, 2);
}

TEST_F(ScriptRunnerTest, BackPressesTheBackKeyAndAQuitByTheGameEndsTheScript) {
  // What the game does on Back here: it quits.
  struct QuitOnBack : ComponentT<QuitOnBack>, IBackHandler {
    bool onBack() override {
      runtime().quitApplication();
      return true;
    }
  };
  // Added after the scene has loaded, so the other tests do not get a handler that quits.
  rt.find("Canvas")->addComponent<QuitOnBack>();
  const long long frames0 = rt.time().frameCount;
  // The game's own quit is a normal end of the script, hence the 0. The single frame counted comes
  // from "frames 1"; the back key itself steps none.
  EXPECT_EQ(run("frames 1\nback\nframes 5\n"), 0) << err.str();
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(rt.time().frameCount - frames0, 1) << "nothing runs after the game has quit";
}

TEST_F(ScriptRunnerTest, NetworkForcesTheReachabilityAndAutoReadsTheMachineAgain) {
  auto& net = rt.service<Reachability>();
  bool machine = true;
  // The probe reads the local variable by reference, so changing it later changes what the probe
  // answers.
  net.setProbe([&] { return machine; });
  struct Case {
    std::string line;
    bool machine;
    std::optional<bool> forced;
    bool online;
  };
  // The cases build on each other in this order. The first two force a state opposite to the
  // machine's; the first "auto" has to drop the state forced before it, and the second shows that
  // the machine is read anew.
  const std::vector<Case> cases = {
      {"network offline", true, false, false},
      {"network online", false, true, true},
      {"network auto", false, std::nullopt, false},
      {"network auto", true, std::nullopt, true},
  };
  for (const auto& c : cases) {
    machine = c.machine;
    ASSERT_EQ(run(c.line + "\n"), 0) << c.line << ": " << err.str();
    EXPECT_EQ(net.forced(), c.forced) << c.line;
    EXPECT_EQ(net.online(), c.online) << c.line;
  }
  // Forced states hold whatever the machine does, until auto.
  ASSERT_EQ(run("network offline\nframes 3\n"), 0) << err.str();
  machine = true;
  EXPECT_FALSE(net.online());
}

TEST(ScriptWordsTest, QuotesKeepSpacesAndEscapes) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"expect A/B text \"two words\"", {"expect", "A/B", "text", "two words"}},
      {"  tap\tA  ", {"tap", "A"}},
      {R"(expect A text "say \"hi\"")", {"expect", "A", "text", "say \"hi\""}},
      {R"(expect A text "a\\b")", {"expect", "A", "text", "a\\b"}},
      {R"(expect A text "line\nbreak")", {"expect", "A", "text", "line\nbreak"}},
      {"expect A text \"\"", {"expect", "A", "text", ""}},
      {"expect A color #ff00ffff", {"expect", "A", "color", "#ff00ffff"}},
      {"print A/#2", {"print", "A/#2"}},
      {"tap \"My Canvas/Big Button\"", {"tap", "My Canvas/Big Button"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitScriptWords(c.line), c.words) << c.line;
}

TEST(ScriptParseTest, MalformedLinesNameFileAndLine) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Each entry is the beginning of the message. Numbers are refused when they are negative,
  // infinite or too large, as with "wait 1e9", and a frame count must be whole. Words such as
  // online are matched with their exact case.
  const std::vector<Case> cases = {
      {"jump A", "unknown command jump"},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "wait needs SECONDS"},
      {"wait -1", "wait needs SECONDS"},
      {"wait inf", "wait needs SECONDS"},
      {"wait 1e9", "wait needs SECONDS"},
      {"frames 1.5", "frames needs N"},
      {"frames -2", "frames needs N"},
      {"tap", "usage: tap PATH"},
      {"tap A B", "usage: tap PATH"},
      {"tap \"\"", "usage: tap PATH (an empty word)"},
      {"drag A", "usage: drag FROM TO"},
      {"background x", "background needs SECONDS"},
      {"expect A active", "usage: expect PATH PROPERTY VALUE"},
      {"expect A colour #fff", "unknown property colour"},
      {"print A size", "unknown property size"},
      {"print A text extra", "usage: print"},
      {"pref", "usage: pref KEY"},
      {"screenshot shot.jpg", "screenshot needs a FILE.png"},
      {"quit now", "usage: quit"},
      {"back now", "usage: back"},
      {"network", "usage: network online|offline|auto"},
      {"network online now", "usage: network online|offline|auto"},
      {"network maybe", "network needs online, offline or auto, not maybe"},
      {"network Online", "network needs online, offline or auto"},
      {"expect A text \"open", "unterminated quoted string"},
      {"expect A text ab\"c\"", "a quote inside a word"},
      {"expect A text \"ab\"c", "a quoted string must be followed by a blank"},
      {R"(expect A text "\t")", "unknown escape"},
  };
  for (const auto& c : cases) {
    try {
      // Two comments, a blank line and a valid command come first, so the bad line is the fifth.
      Script::parse("# header\n\n   # indented comment\nframes 1\n" + c.line + "\nframes 1\n",
                    "dir/s.txt");
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptSyntaxError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("dir/s.txt:5: " + c.message))
          << c.line << "\n got: " << e.what();
    }
  }
}

TEST(ScriptParseTest, ParsesCommandsWithTheirLines) {
  const Script s = Script::parse("# c\nwait 0.5\n\r\n  tap A\r\nquit", "s.txt");
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(s.commands[0].line, 2);
  // The parser already turns seconds into frames: 0.5 times 60 is 30.
  EXPECT_EQ(s.commands[0].frames, 30);
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_EQ(s.commands[1].args, std::vector<std::string>{"A"});
  EXPECT_EQ(s.commands[2].kind, ScriptCommand::Kind::Quit);
  EXPECT_TRUE(Script::parse("", "e.txt").commands.empty());
}

TEST(ScriptParseTest, AnUnreadableScriptIsNamed) {
  // /dev/zero would never end; it is refused like a missing file.
  const std::pair<const char*, const char*> cases[] = {
      {"/nonexistent/dir/s.txt",
       "/nonexistent/dir/s.txt: cannot read the script (No such file or directory)"},
      {"/dev/zero", "/dev/zero: cannot read the script (it is not a regular file)"},
  };
  for (const auto& [file, message] : cases) {
    try {
      // A file that cannot be read gives the same exception type as a syntax error, but the
      // message has no line number.
      Script::load(file);
      ADD_FAILURE() << "loaded " << file;
    } catch (const ScriptSyntaxError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(ScriptNumbersTest, ShortestFormAndTolerance) {
  EXPECT_EQ(formatNumber(540), "540");
  // The float nearest to 1.2 is not exactly 1.2; the shortest digits that identify it are printed,
  // not its full expansion. Negative zero below loses its sign.
  EXPECT_EQ(formatNumber(1.2f), "1.2");
  EXPECT_EQ(formatNumber(-0.0f), "0");
  EXPECT_EQ(formatNumber(0.25f), "0.25");
  EXPECT_EQ(formatNumber(-3.5f), "-3.5");
  // A difference of 0.009 is within the hundredth, 0.011 is not.
  EXPECT_TRUE(propertyMatches("1", "1.009"));
  EXPECT_FALSE(propertyMatches("1", "1.011"));
  EXPECT_TRUE(propertyMatches("true", "true"));
  // Values that are not numbers are compared exactly, so case matters, also for the hex digits of
  // a color.
  EXPECT_FALSE(propertyMatches("true", "True"));
  EXPECT_FALSE(propertyMatches("#ff0000ff", "#FF0000FF"));
  // A trailing comma is not ignored, so the two lists do not match.
  EXPECT_FALSE(propertyMatches("1,2", "1,2,"));
  EXPECT_FALSE(propertyMatches("nan", "0")) << "a non-number never matches a number";
}

}  // namespace

/*
 * Checks the audio layer from three sides: mixer parsing and decibel arithmetic on their own, the
 * audio system driven through a small running engine, and sound lengths read from file headers.
 * The system tests share a fixture that lays out an asset tree in a temporary directory, installs
 * a NullAudioDevice and loads a scene; they play sources, then inspect the device's voices for
 * gain, start count and playing state. Gains and clip endings move with engine frames, so several
 * tests call step() between a change and its check. Warnings are checked by capturing stderr and
 * counting its lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/res/Resources.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioMixer;
using eng::AudioSource;
using eng::AudioSystem;
using eng::NullAudioDevice;
using ::testing::HasSubstr;

// A file that cannot be opened reads as an empty string, so a wrong path shows up later, as a
// parse failure or a failed expectation. Binary mode keeps the bytes as they are on disk.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Tests built on this depend on the real asset: renaming or adding a group or parameter there
// changes what they must expect.
std::string repoMixer() {
  return readFile(fs::path(SUCCUBUS_SOURCE_DIR) / "assets" / "Audio" / "AudioMixer.json");
}

// Counts newlines, so a last line without one is not counted. A result of 1 means one complete
// warning line.
int lines(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// ---------------------------------------------------------------- mixer

TEST(AudioMixerTest, TheShippedMixerHasTheGroupsAndParameters) {
  auto mixer = AudioMixer::parse(repoMixer());
  ASSERT_EQ(mixer->groups().size(), 3u);

  struct Case {
    std::string_view query;
    std::vector<std::string> paths;
  };
  // A query matches whole path segments, not substrings: "SE" finds "Master/SE", while "E" and
  // "aster/SE" find nothing although the path ends with them. "Master" returns the group itself
  // without its children.
  const Case cases[] = {
      {"SE", {"Master/SE"}},
      {"Master/SE", {"Master/SE"}},
      {"BGM", {"Master/BGM"}},
      {"Master", {"Master"}},
      {"E", {}},
      {"aster/SE", {}},
      {"/SE", {}},
      {"", {}},
      {"Voice", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& g : mixer->findMatchingGroups(c.query)) got.push_back(g->path);
    EXPECT_EQ(got, c.paths) << c.query;
  }

  for (const char* name : {"MASTER", "SE", "BGM"}) {
    // Starts at a value the mixer does not hold, so reading 0 proves that getFloat wrote it.
    float dB = 99;
    EXPECT_TRUE(mixer->getFloat(name, dB)) << name;
    EXPECT_EQ(dB, 0) << name;
  }
  // A failed lookup must leave the caller's variable alone, hence the check below that it is still
  // 5.
  float dB = 5;
  EXPECT_FALSE(mixer->getFloat("VOICE", dB));
  EXPECT_FALSE(mixer->setFloat("VOICE", -3));
  EXPECT_EQ(dB, 5);
}

TEST(AudioMixerTest, GainIsTheProductDownTheChain) {
  auto mixer = AudioMixer::parse(repoMixer());
  auto se = mixer->findMatchingGroups("SE").at(0);
  auto bgm = mixer->findMatchingGroups("BGM").at(0);
  EXPECT_FLOAT_EQ(AudioMixer::gainOf(se.get()), 1);

  ASSERT_TRUE(mixer->setFloat("SE", -20));
  ASSERT_TRUE(mixer->setFloat("MASTER", -6));
  float dB = 0;
  ASSERT_TRUE(mixer->getFloat("SE", dB));
  EXPECT_EQ(dB, -20);
  // -20 dB is a factor of 0.1 and -6 dB is 10^(-6/20), about 0.50119, so SE ends near 0.0501. BGM
  // has no cut of its own and gets the master's factor alone.
  EXPECT_NEAR(AudioMixer::gainOf(se.get()), 0.1 * 0.50119, 1e-4);
  EXPECT_NEAR(AudioMixer::gainOf(bgm.get()), 0.50119, 1e-4);

  // The master at the silence floor silences every group below it.
  ASSERT_TRUE(mixer->setFloat("MASTER", -80));
  EXPECT_EQ(AudioMixer::gainOf(se.get()), 0);
  EXPECT_EQ(AudioMixer::gainOf(bgm.get()), 0);
  EXPECT_EQ(AudioMixer::gainOf(nullptr), 1);  // no group: straight out
}

TEST(AudioMixerTest, DecibelsToGain) {
  struct Case {
    float dB;
    float gain;
  };
  // Gain is 10^(dB/20) between the two limits. From -80 dB down the result is 0, and NaN must also
  // give 0, since a NaN gain would fail the comparison.
  const Case cases[] = {
      {0, 1},
      {-20, 0.1f},
      {-40, 0.01f},
      {-6, 0.50119f},
      {-80, 0},
      {-120, 0},
      {20, 10},
      {40, 10},  // boosts stop at +20 dB
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::dbToGain(c.dB), c.gain, 1e-4) << c.dB;
  // The floor is a cut-off and not a fade: just above -80 dB the formula still applies and gives
  // roughly 0.0001.
  EXPECT_GT(AudioMixer::dbToGain(-79.9f), 0);
}

TEST(AudioMixerTest, BadMixersAreRefusedWithTheirCause) {
  struct Case {
    const char* json;
    const char* cause;
  };
  // Each row breaks one rule, and its cause is a fragment of the expected message. In the parent
  // row the group does exist but comes later in the array, which shows that parents must precede
  // their children.
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"groups": {}})", "\"groups\" must be an array"},
      {R"({"groups": [], "volumes": {}})", "unknown member \"volumes\""},
      {R"({"groups": [{"name": "SE", "parent": "Master"}, {"name": "Master"}]})",
       "parent \"Master\" is not a group listed before"},
      {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "group \"A\" listed twice"},
      {R"({"groups": [{"name": "A/B"}]})", "without '/'"},
      {R"({"groups": [{"parent": 3}]})", "bad group member \"parent\""},
      {R"({"groups": [{"name": "A", "volume": "loud"}]})", "bad group member \"volume\""},
      {R"({"groups": [{"name": "A"}], "exposed": {"X": "B"}})", "exposed \"X\" names no group"},
      {R"({"groups": [{"name": "A"}], "exposed": {"X": 1}})", "exposed \"X\" must name a group"},
  };
  for (const Case& c : cases) {
    try {
      AudioMixer::parse(c.json);
      // Reached only if parse did not throw. ADD_FAILURE records the failure and lets the
      // remaining rows run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.cause)) << c.json;
    }
  }
}

TEST(AudioMixerTest, GroupHandlesKeepTheirMixerAlive) {
  std::shared_ptr<eng::AudioMixerGroup> se;
  {
    // The only named handle to the mixer ends with this block, so afterwards the group handle
    // alone has to keep the parent chain and the levels usable.
    auto mixer = AudioMixer::parse(repoMixer());
    se = mixer->findMatchingGroups("SE").at(0);
    mixer->setFloat("SE", -20);
  }
  ASSERT_NE(se->parent, nullptr);
  EXPECT_EQ(se->parent->name, "Master");
  EXPECT_NEAR(AudioMixer::gainOf(se.get()), 0.1, 1e-5);
}

// ---------------------------------------------------------------- the audio system

class AudioSystemTest : public ::testing::Test {
 protected:
  // A exists only as .wav and B in both formats, so the lookup order can be told from the file
  // chosen. The contents are not real audio: the null device still loads them, but their length
  // stays unknown. Resources are set before any clip is requested.
  void SetUp() override {
    fs::create_directories(root_ / "Audio" / "SE");
    std::ofstream(root_ / "Audio" / "AudioMixer.json") << repoMixer();
    std::ofstream(root_ / "Audio" / "SE" / "A.wav") << "wav";
    std::ofstream(root_ / "Audio" / "SE" / "B.ogg") << "ogg";
    std::ofstream(root_ / "Audio" / "SE" / "B.wav") << "wav";
    res_ = std::make_unique<eng::Resources>(root_);
    w_.rt.setResources(res_.get());

    auto device = std::make_unique<NullAudioDevice>();
    // Taken before the move, because the system owns the device afterwards. The pointer holds only
    // until another setDevice call replaces that device.
    dev_ = device.get();
    sys().setDevice(std::move(device));

    w_.rt.registerScene("s", [](eng::Scene& s) {
      s.createRoot("Speaker");
      s.createRoot("Other");
    });
    w_.rt.loadSceneAsync("s");
    // The scene load is asynchronous; a frame has to run before its objects can be found.
    w_.step();
    speaker_ = w_.rt.find("Speaker");
    ASSERT_NE(speaker_, nullptr);
  }

  AudioSystem& sys() { return w_.rt.service<AudioSystem>(); }

  // Adds a new component on every call, so one object can carry several sources, each with its own
  // settings. An unknown key leaves the clip null.
  AudioSource* source(const char* clipKey, bool loop = false) {
    auto* s = speaker_->addComponent<AudioSource>();
    s->clip = sys().loadClip(clipKey);
    s->loop = loop;
    return s;
  }

  // The order of these members matters. root_ is initialised from tmp_, and destruction runs
  // backwards: the engine goes before the resources it points to, and the directory goes last.
  testsupport::TempDir tmp_;
  fs::path root_ = tmp_.path();
  std::unique_ptr<eng::Resources> res_;
  testsupport::EngineWorld w_;
  NullAudioDevice* dev_ = nullptr;
  eng::Object* speaker_ = nullptr;
};

TEST_F(AudioSystemTest, ClipsLoadByKeyOggFirstAndAreCached) {
  ::testing::internal::CaptureStderr();
  auto a = sys().loadClip("Audio/SE/A");
  auto b = sys().loadClip("Audio/SE/B");
  auto missing = sys().loadClip("Audio/SE/Nothing");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // a missing clip is no error

  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->file, root_ / "Audio" / "SE" / "A.wav");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->file, root_ / "Audio" / "SE" / "B.ogg");
  EXPECT_EQ(b->key, "Audio/SE/B");
  EXPECT_EQ(missing, nullptr);

  // Compares pointers: the second request returns the very same clip. The device has therefore
  // loaded twice in all, once for A and once for B, and the missing key never reached it.
  EXPECT_EQ(sys().loadClip("Audio/SE/A"), a);
  EXPECT_EQ(dev_->loads(), 2);

  // Without an asset root there is nothing to load, quietly.
  eng::FakeClock clock;
  eng::Random random{1};
  eng::Runtime bare{clock, random};
  EXPECT_EQ(bare.service<AudioSystem>().loadClip("Audio/SE/A"), nullptr);
}

TEST_F(AudioSystemTest, AClipTheDeviceCannotDecodeIsOneWarningAndSilence) {
  struct Failing : NullAudioDevice {
    bool load(eng::AudioClip&, const fs::path&, std::string& error) override {
      error = "not an audio file";
      return false;
    }
  };
  // This closes the fixture's device, so dev_ must not be used in the rest of the test.
  sys().setDevice(std::make_unique<Failing>());
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(sys().loadClip("Audio/SE/A"), nullptr);
  // The second request fails again but adds no second warning, which the line count below
  // confirms.
  EXPECT_EQ(sys().loadClip("Audio/SE/A"), nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines(err), 1);
  EXPECT_THAT(err, HasSubstr("Audio/SE/A: not an audio file"));
}

TEST_F(AudioSystemTest, MixersLoadOnceAndABadOneFallsBackToAnEmptyMixer) {
  auto m = sys().loadMixer("Audio/AudioMixer");
  EXPECT_EQ(m->groups().size(), 3u);
  m->setFloat("SE", -12);
  // The same mixer comes back, with the values set on it.
  float dB = 0;
  EXPECT_TRUE(sys().loadMixer("Audio/AudioMixer")->getFloat("SE", dB));
  EXPECT_EQ(dB, -12);

  std::ofstream(root_ / "Audio" / "Broken.json") << R"({"groups": 1})";
  struct Case {
    const char* key;
    const char* cause;
  };
  for (const Case& c : {Case{"Audio/Missing", "missing resource"},
                        Case{"Audio/Broken", "\"groups\" must be an array"}}) {
    ::testing::internal::CaptureStderr();
    auto bad = sys().loadMixer(c.key);
    // Asked for again within the same capture, so a repeated warning would raise the line count to
    // 2.
    sys().loadMixer(c.key);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << c.key;
    EXPECT_THAT(err, HasSubstr(c.cause)) << c.key;
    // The fallback is a usable object and not null, so callers can go on without a check. It has
    // no parameters, which is why setFloat returns false.
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->groups().empty());
    EXPECT_FALSE(bad->setFloat("SE", 0));
  }
}

TEST_F(AudioSystemTest, SourcesPlayRestartAndStopOnTheirVoices) {
  AudioSource* a = source("Audio/SE/A");
  AudioSource* b = source("Audio/SE/B", true);
  EXPECT_FALSE(a->isPlaying());
  a->play();
  b->play();
  // Two sources on one object still get separate voices; otherwise the second play would cut off
  // the first.
  ASSERT_NE(a->voice(), b->voice());
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(dev_->voice(a->voice())->clipKey, "Audio/SE/A");
  EXPECT_FALSE(dev_->voice(a->voice())->loop);
  EXPECT_TRUE(dev_->voice(b->voice())->loop);

  a->play();  // a restart, on the same voice
  EXPECT_EQ(dev_->voice(a->voice())->starts, 2);
  EXPECT_EQ(dev_->playing().size(), 2u);

  a->stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());

  // A source whose clip is missing plays silence and stops what it played.
  b->clip = sys().loadClip("Audio/SE/Nothing");
  b->play();
  EXPECT_FALSE(b->isPlaying());
  EXPECT_TRUE(dev_->playing().empty());
}

TEST_F(AudioSystemTest, GainFollowsTheGroupChainAndTheVolumeEachFrame) {
  auto mixer = sys().loadMixer("Audio/AudioMixer");
  AudioSource* s = source("Audio/SE/A", true);
  s->outputGroup = mixer->findMatchingGroups("SE").at(0);
  s->volume = 0.5f;
  mixer->setFloat("SE", -20);
  s->play();
  // Volume 0.5 times 0.1 for -20 dB gives 0.05, read here before any frame has run.
  EXPECT_NEAR(dev_->voice(s->voice())->gain, 0.05, 1e-5);  // set at the start, not a frame late

  mixer->setFloat("SE", 0);
  mixer->setFloat("MASTER", -6);
  // Mixer changes reach a voice that is already playing when the next frame recomputes its gain:
  // now 0.5 * 0.50119, about 0.2506.
  w_.step();
  EXPECT_NEAR(dev_->voice(s->voice())->gain, 0.5 * 0.50119, 1e-4);

  mixer->setFloat("MASTER", -80);
  w_.step();
  EXPECT_EQ(dev_->voice(s->voice())->gain, 0);
  EXPECT_TRUE(s->isPlaying());  // silent, still running: unmuting brings it back in place

  s->volume = 7;  // a volume above full is full
  mixer->setFloat("MASTER", 0);
  w_.step();
  EXPECT_EQ(dev_->voice(s->voice())->gain, 1);
}

TEST_F(AudioSystemTest, SourcesThatGoAwayFallSilent) {
  eng::Object* other = w_.rt.find("Other");
  auto* onOther = other->addComponent<AudioSource>();
  onOther->clip = sys().loadClip("Audio/SE/A");
  AudioSource* disabled = source("Audio/SE/A", true);
  AudioSource* destroyed = source("Audio/SE/B", true);
  onOther->play();
  disabled->play();
  destroyed->play();
  // The voice numbers are saved first, because the destroyed source must not be dereferenced once
  // the frame has run.
  const int vOther = onOther->voice(), vDisabled = disabled->voice(),
            vDestroyed = destroyed->voice();

  other->setActive(false);
  disabled->setEnabled(false);
  destroyed->destroy();
  w_.step();
  EXPECT_FALSE(dev_->voice(vOther)->playing);
  EXPECT_FALSE(dev_->voice(vDisabled)->playing);
  EXPECT_FALSE(dev_->voice(vDestroyed)->playing);

  // An inactive object or a disabled source does not start.
  onOther->play();
  disabled->play();
  EXPECT_TRUE(dev_->playing().empty());
}

TEST_F(AudioSystemTest, AppPauseHoldsEveryVoiceAndResumeGoesOn) {
  AudioSource* s = source("Audio/SE/A", true);
  s->play();
  w_.rt.setApplicationPaused(true);
  EXPECT_TRUE(dev_->paused());
  EXPECT_TRUE(s->isPlaying());  // held, not stopped
  w_.rt.setApplicationPaused(false);
  EXPECT_FALSE(dev_->paused());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(dev_->voice(s->voice())->starts, 1);  // resumed, not restarted

  // With no source to hear of it, the system still follows the app at its next frame or play.
  s->destroy();
  w_.step();
  w_.rt.setApplicationPaused(true);
  EXPECT_FALSE(dev_->paused());
  w_.step();
  EXPECT_TRUE(dev_->paused());
  w_.rt.setApplicationPaused(false);
  AudioSource* t = source("Audio/SE/B");
  t->play();
  EXPECT_FALSE(dev_->paused());
  EXPECT_TRUE(t->isPlaying());
}

namespace {

// Writes the lowest byte first: 8000 is 0x1F40, so four bytes come out as 40 1F 00 00. Higher
// bytes that do not fit are dropped, and bytes must not exceed 8, the width of the value.
std::string littleEndian(std::uint64_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
  return out;
}

// Half a second of 16-bit mono at 8 kHz.
std::string halfSecondWav() {
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, plus the samples. At 16000 bytes per second, 8000 data bytes last 0.5 s.
  return "RIFF" + littleEndian(36 + 8000, 4) + "WAVE" + "fmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(8000, 4) + littleEndian(16000, 4) +
         littleEndian(2, 2) + littleEndian(16, 2) + "data" + littleEndian(8000, 4) +
         std::string(8000, '\0');
}

// The pages that matter of an Ogg Vorbis file: the identification header (44.1 kHz) and a last
// page whose granule position says 66,150 samples (1.5 s).
std::string oneAndAHalfSecondOgg() {
  // The zero bytes are appended as counted strings because a plain literal would end at its first
  // NUL.
  const std::string page = "OggS" + std::string(2, '\0');
  // The length follows from the last page's position divided by the sample rate: 66150 / 44100 =
  // 1.5. The run of 'x' is filler separating the two pages.
  return page + littleEndian(0, 8) + std::string(12, '\0') + "\x01vorbis" + littleEndian(0, 4) +
         "\x01" + littleEndian(44100, 4) + std::string(200, 'x') + page + littleEndian(66150, 8) +
         std::string(20, '\0');
}

}  // namespace

TEST(SoundFileLengthTest, ReadsOggAndWavHeadersAndNothingElse) {
  testsupport::TempDir tmp;
  // "cut.wav" stops after 30 bytes, in the middle of the byte rate field and before any data
  // chunk, so no length can be worked out. Unusable input gives an empty optional and not a zero
  // length.
  const struct {
    const char* name;
    std::string bytes;
    std::optional<double> length;
  } cases[] = {
      {"half.wav", halfSecondWav(), 0.5},
      {"long.ogg", oneAndAHalfSecondOgg(), 1.5},
      {"junk.ogg", "not a sound", std::nullopt},
      {"cut.wav", halfSecondWav().substr(0, 30), std::nullopt},
      {"empty.wav", "", std::nullopt},
  };
  for (const auto& c : cases) {
    std::ofstream(tmp.path() / c.name, std::ios::binary) << c.bytes;
    const std::optional<double> got = eng::soundFileLength(tmp.path() / c.name);
    // Must be an ASSERT: it ends the test before an empty result could be dereferenced below.
    ASSERT_EQ(got.has_value(), c.length.has_value()) << c.name;
    if (c.length) {
      EXPECT_NEAR(*got, *c.length, 1e-9) << c.name;
    }
  }
  EXPECT_FALSE(eng::soundFileLength(tmp.path() / "missing.wav"));
}

TEST_F(AudioSystemTest, OneShotsEndAtTheirClipsLengthLoopsAndUnknownLengthsPlayOn) {
  // Has to be written before source() asks for the clip, since a key without a file yields null.
  std::ofstream(root_ / "Audio" / "SE" / "Half.wav", std::ios::binary) << halfSecondWav();
  AudioSource* shot = source("Audio/SE/Half");
  AudioSource* looped = source("Audio/SE/Half", true);
  AudioSource* unknown = source("Audio/SE/A");  // not a real WAV: its length is unknown
  EXPECT_FLOAT_EQ(shot->clip->length, 0.5f);
  for (AudioSource* s : {shot, looped, unknown}) s->play();

  // A step is 1/60 s, so 27 of them stay just short of the clip's 0.5 s.
  w_.step(27);  // 0.45 s
  EXPECT_TRUE(shot->isPlaying());
  w_.rt.setApplicationPaused(true);  // held: no time goes by for it
  w_.step(60);
  EXPECT_TRUE(shot->isPlaying());
  w_.rt.setApplicationPaused(false);
  // Only unpaused frames count: 27 + 4 = 31 steps, about 0.517 s, which is past the end. Had the
  // 60 paused steps counted, the shot would have ended during the pause.
  w_.step(4);
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_TRUE(unknown->isPlaying());
  EXPECT_EQ(dev_->playing().size(), 2u);

  shot->play();  // played again, from its start
  // 20 steps are about 0.33 s. If the time from the first run were carried over, the shot would
  // already have stopped.
  w_.step(20);
  EXPECT_TRUE(shot->isPlaying());
}

TEST_F(AudioSystemTest, ANewDeviceDecodesTheClipsAgain) {
  // Counts the clip data it handed out that is still held when it closes.
  struct Counting : NullAudioDevice {
    explicit Counting(int& leftAtClose) : leftAtClose(leftAtClose) {}
    // Runs while the device closes, so it records how many handles were still held at that moment.
    // The referenced int belongs to the test and must outlive the device.
    ~Counting() override { leftAtClose = *live; }
    bool load(eng::AudioClip& clip, const fs::path& file, std::string& error) override {
      if (!NullAudioDevice::load(clip, file, error)) return false;
      ++*live;
      // The deleter holds its own share of the counter, so a handle released after the device is
      // gone still has a valid counter to decrease.
      clip.handle = std::shared_ptr<int>(new int, [live = live](int* p) {
        --*live;
        delete p;
      });
      return true;
    }
    std::shared_ptr<int> live = std::make_shared<int>(0);
    int& leftAtClose;
  };
  // -1 cannot come from a count, so it would show that the old device was never closed.
  int leftAtClose = -1;
  sys().setDevice(std::make_unique<Counting>(leftAtClose));
  AudioSource* s = source("Audio/SE/A", true);
  s->play();
  w_.rt.setApplicationPaused(true);
  auto next = std::make_unique<NullAudioDevice>();
  NullAudioDevice* second = next.get();
  // The source still holds its clip here, so emptying the cache would not be enough: the handle
  // inside the clip has to be released before the old device closes.
  sys().setDevice(std::move(next));
  dev_ = nullptr;
  EXPECT_EQ(leftAtClose, 0) << "clip data outlived its device";
  EXPECT_TRUE(second->paused());  // it starts in the app's state
  EXPECT_FALSE(s->isPlaying());
  w_.rt.setApplicationPaused(false);
  s->play();
  // The new device had loaded nothing until this play(), which decodes the existing clip again;
  // the source needs no new clip assigned.
  EXPECT_EQ(second->loads(), 1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(second->voice(s->voice())->clipKey, "Audio/SE/A");
}

TEST_F(AudioSystemTest, ACloneHasTheSettingsButIsNotPlaying) {
  AudioSource* s = source("Audio/SE/A", true);
  s->volume = 0.25f;
  s->play();
  // Copies the whole object while its source is playing. The settings come along but the voice
  // does not: playing the copy takes a second voice, and the original keeps sounding.
  eng::Object* copy = w_.rt.instantiate(*speaker_);
  auto* c = copy->getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip, s->clip);
  EXPECT_TRUE(c->loop);
  EXPECT_EQ(c->volume, 0.25f);
  EXPECT_FALSE(c->isPlaying());
  c->play();
  EXPECT_NE(c->voice(), s->voice());
  EXPECT_EQ(dev_->playing().size(), 2u);
}

}  // namespace

#include "game/sound/AudioUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/Resources.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioSource;
using eng::NullAudioDevice;
using Type = AudioUtil::AudioType;

// A runtime with a "SoundManager", an in-memory store and an asset root holding the shipped
// mixer and a few stand-in clips (the null device does not decode them).
class AudioUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "Audio" / "SE");
    fs::create_directories(root_ / "Audio" / "BGM");
    fs::copy_file(fs::path(SUCCUBUS_SOURCE_DIR) / "assets" / "Audio" / "AudioMixer.json",
                  root_ / "Audio" / "AudioMixer.json");
    for (const char* se : {"EFF_SE", "OK_SE", "DECISION_SE"})
      std::ofstream(root_ / "Audio" / "SE" / (std::string(se) + ".ogg")) << "clip";
    for (const char* bgm : {"MAP_BGM", "TITLE_BGM", "StoryBGM1", "StoryBGM2"})
      std::ofstream(root_ / "Audio" / "BGM" / (std::string(bgm) + ".ogg")) << "clip";

    res_ = std::make_unique<eng::Resources>(root_);
    prefs_ = eng::PrefsStore::openMemory();
    w_.rt.setResources(res_.get());
    w_.rt.setPrefs(prefs_.get());
    auto device = std::make_unique<NullAudioDevice>();
    dev_ = device.get();
    w_.rt.service<eng::AudioSystem>().setDevice(std::move(device));

    w_.rt.registerScene("shop", [](eng::Scene& s) {
      s.createRoot("SoundManager");
      s.createRoot("Customer");
    });
    w_.rt.registerScene("bare", [](eng::Scene& s) { s.createRoot("Nothing"); });
    load("shop");
  }

  void load(const char* scene) {
    w_.rt.loadSceneAsync(scene);
    w_.step();
  }

  AudioUtil& audio() {
    AudioUtil* a = AudioUtil::instance(w_.rt);
    EXPECT_NE(a, nullptr);
    return *a;
  }
  void playSE(const std::string& key) { audio().play(key, Type::SE, nullptr, false, false); }
  void playBGM(const std::string& key) { audio().play(key, Type::BGM, nullptr, false, true); }

  const NullAudioDevice::VoiceState* voiceOf(const AudioSource* s) const {
    return s ? dev_->voice(s->voice()) : nullptr;
  }
  const NullAudioDevice::VoiceState* music() { return voiceOf(audio().musicSource()); }
  // The mixer asset as the engine holds it, whichever manager loaded it.
  float param(const char* name) {
    float dB = 12345;
    EXPECT_TRUE(w_.rt.service<eng::AudioSystem>().loadMixer("Audio/AudioMixer")->getFloat(name, dB))
        << name;
    return dB;
  }
  int sourcesOn(const char* object) {
    int n = 0;
    for (const auto& c : w_.rt.find(object)->components())
      if (dynamic_cast<AudioSource*>(c.get())) ++n;
    return n;
  }

  testsupport::TempDir tmp_;
  fs::path root_ = tmp_.path();
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::PrefsStore> prefs_;
  testsupport::EngineWorld w_;
  NullAudioDevice* dev_ = nullptr;
};

TEST_F(AudioUtilTest, InstanceSettlesOnTheSoundManagerWithTheMusicSource) {
  AudioUtil* a = AudioUtil::instance(w_.rt);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->object(), w_.rt.find("SoundManager"));
  EXPECT_EQ(AudioUtil::instance(w_.rt), a);
  EXPECT_EQ(sourcesOn("SoundManager"), 1);  // the music source, made once
  EXPECT_EQ(a->musicSource(), w_.rt.find("SoundManager")->getComponent<AudioSource>());
  EXPECT_TRUE(a->audioDataList().empty());
  EXPECT_EQ(a->nowPlayBgmKey(), "");

  // The next scene has its own SoundManager: the old manager went with its object.
  load("shop");
  AudioUtil* b = AudioUtil::instance(w_.rt);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->object(), w_.rt.find("SoundManager"));
  EXPECT_TRUE(b->audioDataList().empty());

  // A scene without one: no manager, and the one-line helpers skip the sound.
  load("bare");
  EXPECT_EQ(AudioUtil::instance(w_.rt), nullptr);
  AudioUtil::playEffect(w_.rt, "OK_SE", 0);
  AudioUtil::playMusic(w_.rt, "MAP_BGM", 0);
  EXPECT_TRUE(dev_->playing().empty());
}

TEST_F(AudioUtilTest, AnInactiveSoundManagerIsNotFound) {
  w_.rt.find("SoundManager")->setActive(false);
  EXPECT_EQ(AudioUtil::instance(w_.rt), nullptr);
}

TEST_F(AudioUtilTest, RepeatedEffectReusesItsSourceAndRestarts) {
  playSE("EFF_SE");
  playSE("EFF_SE");
  ASSERT_EQ(audio().audioDataList().size(), 1u);
  const AudioUtil::AudioData& d = audio().audioDataList()[0];
  EXPECT_EQ(d.key, "EFF_SE");
  EXPECT_EQ(d.audioType, Type::SE);
  EXPECT_EQ(d.targetObj.get(), w_.rt.find("SoundManager"));
  EXPECT_EQ(sourcesOn("SoundManager"), 2);  // music + EFF_SE
  const auto* v = voiceOf(d.source.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->clipKey, "Audio/SE/EFF_SE");
  EXPECT_EQ(v->starts, 2);
  EXPECT_FALSE(v->loop);
  EXPECT_EQ(d.source->spatialBlend, 0);

  // Different keys sound together.
  const eng::Ref<AudioSource> effect = d.source;
  playSE("OK_SE");
  EXPECT_EQ(dev_->playing().size(), 2u);
  EXPECT_EQ(voiceOf(effect.get())->starts, 2);
}

TEST_F(AudioUtilTest, EffectsOnTargetsGetTheirOwnSources) {
  eng::Object* customer = w_.rt.find("Customer");
  audio().play("OK_SE", Type::SE, customer, true, true);
  audio().play("OK_SE", Type::SE, nullptr, false, false);
  audio().play("OK_SE", Type::SE, customer, true, true);
  const auto& list = audio().audioDataList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].targetObj.get(), customer);
  EXPECT_EQ(list[0].source->object(), customer);
  EXPECT_EQ(list[0].source->spatialBlend, 1);
  EXPECT_TRUE(voiceOf(list[0].source.get())->loop);
  EXPECT_EQ(voiceOf(list[0].source.get())->starts, 2);
  EXPECT_EQ(list[1].source->object(), w_.rt.find("SoundManager"));
  EXPECT_EQ(sourcesOn("Customer"), 1);

  // The customer leaves: its sound stops with it.
  customer->destroy();
  w_.step();
  EXPECT_EQ(dev_->playing().size(), 1u);
}

TEST_F(AudioUtilTest, SameMusicContinuesAndAnotherSwitchesAtOnce) {
  playBGM("MAP_BGM");
  ASSERT_NE(music(), nullptr);
  EXPECT_EQ(music()->clipKey, "Audio/BGM/MAP_BGM");
  EXPECT_TRUE(music()->loop);
  playBGM("MAP_BGM");
  EXPECT_EQ(music()->starts, 1);
  EXPECT_EQ(audio().nowPlayBgmKey(), "MAP_BGM");

  playBGM("TITLE_BGM");
  EXPECT_EQ(music()->clipKey, "Audio/BGM/TITLE_BGM");
  EXPECT_EQ(music()->starts, 2);
  EXPECT_EQ(audio().nowPlayBgmKey(), "TITLE_BGM");
  EXPECT_EQ(dev_->playing().size(), 1u);  // one music source: the old one is gone
  EXPECT_EQ(sourcesOn("SoundManager"), 1);

  const auto& list = audio().audioDataList();
  ASSERT_EQ(list.size(), 2u);
  for (const auto& d : list) {
    EXPECT_EQ(d.audioType, Type::BGM);
    EXPECT_EQ(d.targetObj.get(), nullptr);
    EXPECT_EQ(d.source.get(), audio().musicSource());
  }
}

TEST_F(AudioUtilTest, ReturningToAnEarlierMusicPlaysItsClip) {
  for (int n : {1, 2, 1}) playBGM("StoryBGM" + std::to_string(n));
  EXPECT_EQ(music()->clipKey, "Audio/BGM/StoryBGM1");
  EXPECT_EQ(music()->starts, 3);
  EXPECT_EQ(audio().nowPlayBgmKey(), "StoryBGM1");
  EXPECT_EQ(audio().audioDataList().size(), 2u);  // one entry per key
  EXPECT_EQ(dev_->loads(), 2);                    // the first clip was reused, not reloaded
}

TEST_F(AudioUtilTest, StoredMuteSilencesEveryPlay) {
  struct Case {
    const char* what;
    Type type;
    const char* key;
  };
  for (const Case& c :
       {Case{"effect", Type::SE, "DECISION_SE"}, Case{"music", Type::BGM, "MAP_BGM"}}) {
    SCOPED_TRACE(c.what);
    prefs_->setInt("Mute", 1);
    audio().init();
    audio().mixer()->setFloat("MASTER", 0);  // as if someone had raised it
    audio().play(c.key, c.type, nullptr, false, c.type == Type::BGM);
    EXPECT_EQ(param("MASTER"), -80);
    const AudioSource* s =
        c.type == Type::BGM ? audio().musicSource() : audio().audioDataList().back().source.get();
    ASSERT_NE(voiceOf(s), nullptr);
    EXPECT_EQ(voiceOf(s)->gain, 0);  // silent from its first sample
    EXPECT_EQ(prefs_->getInt("Mute"), 1);
  }

  // Not muted: Play leaves the master alone.
  for (auto stored : {std::optional<int>(0), std::optional<int>()}) {
    auto fresh = eng::PrefsStore::openMemory();
    if (stored) fresh->setInt("Mute", *stored);
    w_.rt.setPrefs(fresh.get());
    audio().mixer()->setFloat("MASTER", -3);
    playSE("OK_SE");
    EXPECT_EQ(param("MASTER"), -3);
    w_.rt.setPrefs(prefs_.get());
  }
}

TEST_F(AudioUtilTest, MuteOnAndOffSetTheMasterAndStoreTheFlag) {
  audio().muteOn();  // before any Play: loads the mixer itself
  EXPECT_EQ(param("MASTER"), -80);
  EXPECT_EQ(prefs_->getInt("Mute"), 1);
  audio().muteOff();
  EXPECT_EQ(param("MASTER"), 0);
  EXPECT_EQ(prefs_->getInt("Mute"), 0);

  // No store: the mixer still follows, nothing is written anywhere.
  w_.rt.setPrefs(nullptr);
  audio().muteOn();
  EXPECT_EQ(param("MASTER"), -80);
  playSE("OK_SE");  // no store reads as not muted
  EXPECT_EQ(dev_->playing().size(), 1u);
}

TEST_F(AudioUtilTest, VolumesAreAttenuationsInDecibels) {
  struct Case {
    float volume;
    float dB;
    float gain;
  };
  // A save may hold anything: below 0 would be louder than full, past 80 quieter than silent.
  const Case cases[] = {{0, 0, 1},    {20, -20, 0.1f}, {6, -6, 0.50119f},
                        {80, -80, 0}, {-30, 0, 1},     {200, -80, 0}};
  playBGM("MAP_BGM");
  playSE("EFF_SE");
  const AudioSource* effect = audio().audioDataList().back().source.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    audio().setBgmVolume(c.volume);
    audio().setSeVolume(0);
    w_.step();
    EXPECT_EQ(param("BGM"), c.dB);
    EXPECT_NEAR(music()->gain, c.gain, 1e-4);
    EXPECT_EQ(voiceOf(effect)->gain, 1);  // the effects group is not touched

    audio().setSeVolume(c.volume);
    audio().setBgmVolume(0);
    w_.step();
    EXPECT_EQ(param("SE"), c.dB);
    EXPECT_NEAR(voiceOf(effect)->gain, c.gain, 1e-4);
    EXPECT_EQ(music()->gain, 1);
  }
}

TEST_F(AudioUtilTest, VolumesLoadTheMixerAndItOutlivesTheManager) {
  // A screen may set a volume before anything has played.
  AudioUtil::instance(w_.rt)->setSeVolume(30);
  EXPECT_EQ(param("SE"), -30);
  load("shop");  // a new manager, the same mixer: the last values hold
  EXPECT_EQ(param("SE"), -30);
  AudioUtil::playEffect(w_.rt, "OK_SE", 10);
  EXPECT_EQ(param("SE"), -10);
  AudioUtil::playMusic(w_.rt, "MAP_BGM", 40);
  EXPECT_EQ(param("BGM"), -40);
  EXPECT_EQ(music()->clipKey, "Audio/BGM/MAP_BGM");
}

TEST_F(AudioUtilTest, AMissingClipIsSilentAndNoError) {
  ::testing::internal::CaptureStderr();
  playSE("NOT_THERE_SE");
  playSE("NOT_THERE_SE");
  playBGM("NOT_THERE_BGM");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  const auto& list = audio().audioDataList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].key, "NOT_THERE_SE");
  ASSERT_TRUE(list[0].source);
  EXPECT_EQ(list[0].source->clip, nullptr);
  EXPECT_FALSE(list[0].source->isPlaying());
  EXPECT_EQ(audio().nowPlayBgmKey(), "NOT_THERE_BGM");
  EXPECT_TRUE(dev_->playing().empty());

  // A missing music replaces the one playing with silence, and a real one plays after it.
  playBGM("MAP_BGM");
  playBGM("NOT_THERE_BGM_2");
  EXPECT_TRUE(dev_->playing().empty());
  playBGM("TITLE_BGM");
  EXPECT_EQ(music()->clipKey, "Audio/BGM/TITLE_BGM");
  EXPECT_TRUE(music()->playing);
}

TEST_F(AudioUtilTest, ClearForgetsEntriesButTheMusicPlaysOn) {
  playBGM("MAP_BGM");
  playSE("EFF_SE");
  audio().clear();
  EXPECT_TRUE(audio().audioDataList().empty());
  EXPECT_TRUE(music()->playing);
  EXPECT_EQ(dev_->playing().size(), 2u);  // the effect is not stopped either

  playBGM("MAP_BGM");  // still the music playing: it continues
  EXPECT_EQ(music()->starts, 1);
  EXPECT_TRUE(audio().audioDataList().empty());

  playSE("EFF_SE");  // the known key plays on its old source again
  EXPECT_EQ(sourcesOn("SoundManager"), 2);
  ASSERT_EQ(audio().audioDataList().size(), 1u);
  EXPECT_EQ(dev_->playing().size(), 2u);

  // Cleared again and again, as every story does: the manager keeps one source per sound.
  for (int i = 0; i < 5; ++i) {
    audio().clear();
    playSE("EFF_SE");
    playSE("OK_SE");
  }
  EXPECT_EQ(sourcesOn("SoundManager"), 3);
  EXPECT_EQ(audio().audioDataList().size(), 2u);
}

TEST_F(AudioUtilTest, StopSilencesTheFirstEntryOfThatKeyAndType) {
  playSE("EFF_SE");
  playBGM("MAP_BGM");
  audio().stop("EFF_SE", Type::BGM);  // no such entry
  audio().stop("NOTHING", Type::SE);
  EXPECT_EQ(dev_->playing().size(), 2u);

  audio().stop("EFF_SE", Type::SE);
  EXPECT_FALSE(audio().audioDataList()[0].source->isPlaying());
  EXPECT_TRUE(music()->playing);
  audio().stop("MAP_BGM", Type::BGM);
  EXPECT_TRUE(dev_->playing().empty());
}

TEST_F(AudioUtilTest, AppPauseHoldsTheSoundAndResumeGoesOn) {
  playBGM("MAP_BGM");
  playSE("EFF_SE");
  w_.rt.setApplicationPaused(true);
  EXPECT_TRUE(dev_->paused());
  w_.step(30);  // the desktop loop may keep stepping in the background
  EXPECT_TRUE(dev_->paused());
  EXPECT_TRUE(music()->playing);

  // A sound asked for while away waits with the rest.
  playSE("OK_SE");
  EXPECT_TRUE(dev_->paused());

  w_.rt.setApplicationPaused(false);
  EXPECT_FALSE(dev_->paused());
  EXPECT_EQ(dev_->playing().size(), 3u);
  EXPECT_EQ(music()->starts, 1);  // resumed, not restarted
}

}  // namespace

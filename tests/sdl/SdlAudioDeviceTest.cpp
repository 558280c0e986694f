// The SDL sound device: silent with one warning where there is no output, and mixing for real
// through SDL's disk driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"

namespace {

namespace fs = std::filesystem;
using eng::NullAudioDevice;
using ::testing::HasSubstr;
using testsupport::waitUntil;

// A mono 16-bit PCM WAV of a quiet sine tone.
void writeWav(const fs::path& p, int frames, int rate = 44100) {
  std::ofstream out(p, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.06))));
}

int lines(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// ---------------------------------------------------------------- the SDL device

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(AudioSdlDeviceTest, WithoutAnOutputTheGameRunsSilentAfterOneWarning) {
  struct Case {
    const char* driver;
    const char* cause;
  };
  for (const Case& c : {Case{"dummy", "dummy"}, Case{"none", "none"}}) {
    ScopedEnv env("SDL_AUDIODRIVER", c.driver);
    std::ostringstream err;
    auto device = eng::sdl::openAudioDevice(false, err);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr) << c.driver;
    EXPECT_EQ(lines(err.str()), 1) << err.str();
    EXPECT_THAT(err.str(), HasSubstr("warning: no audio device (")) << c.driver;
    EXPECT_THAT(err.str(), HasSubstr(c.cause)) << c.driver;
    EXPECT_THAT(err.str(), HasSubstr("); the game runs silent")) << c.driver;
  }

  ScopedEnv env("SDL_AUDIODRIVER", "none");
  std::ostringstream err;
  auto muted = eng::sdl::openAudioDevice(true, err);
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(muted.get()), nullptr);
  EXPECT_EQ(err.str(), "");  // muted on purpose: nothing to warn of
}

// SDL's "disk" driver mixes for real into a file, so the mixer device runs without a sound card.
class AudioSdlDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(dir_ / "blip.wav", 4410);    // 0.1 s
    writeWav(dir_ / "tune.wav", 441000);  // 10 s
    diskFile_ = std::make_unique<ScopedEnv>("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str());
    driver_ = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", "disk");
    std::ostringstream err;
    device_ = eng::sdl::openAudioDevice(false, err);
    warning_ = err.str();
  }
  void TearDown() override {
    device_.reset();
    driver_.reset();
    diskFile_.reset();
  }

  eng::AudioClip load(const char* name, bool streamed) {
    eng::AudioClip clip;
    clip.key = name;
    clip.streamed = streamed;
    std::string error;
    EXPECT_TRUE(device_->load(clip, dir_ / name, error)) << error;
    return clip;
  }
  // Seconds of sound mixed so far: the disk driver writes it out in real time.
  double mixedSeconds() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    std::error_code ec;
    const auto bytes = fs::file_size(dir_ / "out.raw", ec);
    if (ec || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
    return static_cast<double>(bytes) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  }

  testsupport::TempDir tmp_;
  fs::path dir_ = tmp_.path();
  std::unique_ptr<ScopedEnv> diskFile_, driver_;
  std::unique_ptr<eng::AudioDevice> device_;
  std::string warning_;
};

TEST_F(AudioSdlDiskTest, EffectsAndMusicPlayStopAndPause) {
  if (!warning_.empty()) GTEST_SKIP() << "SDL has no disk audio driver here: " << warning_;
  ASSERT_EQ(dynamic_cast<NullAudioDevice*>(device_.get()), nullptr);

  eng::AudioClip blip = load("blip.wav", false);
  eng::AudioClip tune = load("tune.wav", true);
  EXPECT_NEAR(blip.length, 0.1, 0.01);
  EXPECT_NEAR(tune.length, 10, 0.1);

  eng::AudioClip bad;
  std::string error;
  std::ofstream(dir_ / "bad.wav") << "not a wav";
  EXPECT_FALSE(device_->load(bad, dir_ / "bad.wav", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(bad.handle, nullptr);

  device_->play(1, blip, true, 0.5f);
  device_->play(2, blip, true, 1);
  device_->play(3, tune, true, 1);
  EXPECT_TRUE(device_->isPlaying(1));
  EXPECT_TRUE(device_->isPlaying(2));
  EXPECT_TRUE(device_->isPlaying(3));
  EXPECT_FALSE(device_->isPlaying(4));

  device_->setPaused(true);
  EXPECT_TRUE(device_->isPlaying(1));  // held
  EXPECT_TRUE(device_->isPlaying(3));
  device_->play(4, blip, false, 1);  // starts held while the app is away
  // Proving absence: the mixer runs on, well past the sound's 0.1 s, while it is held.
  const double heldFrom = mixedSeconds();
  ASSERT_TRUE(waitUntil([&] { return mixedSeconds() >= heldFrom + 0.3; }, std::chrono::seconds(10)))
      << "the disk driver mixed under 0.3 s in 10 s";
  EXPECT_TRUE(device_->isPlaying(4)) << "a 0.1 s sound ran out while the app was away";
  device_->setPaused(false);
  EXPECT_TRUE(device_->isPlaying(4));
  device_->stop(4);

  device_->play(1, blip, true, 0.2f);  // a restart, not a second copy
  EXPECT_EQ(Mix_Playing(-1), 2) << "channels sounding";
  device_->setGain(3, 0.1f);
  device_->stop(1);
  EXPECT_FALSE(device_->isPlaying(1));
  EXPECT_TRUE(device_->isPlaying(2));

  // One music stream: a new one replaces the old.
  device_->play(5, tune, true, 1);
  EXPECT_FALSE(device_->isPlaying(3));
  EXPECT_TRUE(device_->isPlaying(5));
  device_->stop(5);
  EXPECT_FALSE(device_->isPlaying(5));

  // More voices than the mixer's first channels: none is dropped.
  for (int v = 10; v < 60; ++v) device_->play(v, blip, true, 0.1f);
  for (int v = 10; v < 60; ++v) EXPECT_TRUE(device_->isPlaying(v)) << v;
  for (int v = 10; v < 60; ++v) device_->stop(v);

  // A one-shot ends by itself.
  device_->play(6, blip, false, 1);
  EXPECT_TRUE(device_->isPlaying(6));
  EXPECT_TRUE(waitUntil([&] { return !device_->isPlaying(6); }, std::chrono::seconds(10)))
      << "a 0.1 s one-shot still plays after 10 s";
}

}  // namespace

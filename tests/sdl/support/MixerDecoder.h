#pragma once
// A fixture base for tests of the built clips: SDL_mixer (the library the game plays them
// with) opened on SDL's dummy driver, so whole files decode to 16-bit stereo at 44.1 kHz
// without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline constexpr int kMixerRate = 44100;

class MixerDecoderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    if (old) oldDriver_ = old;
    hadDriver_ = old != nullptr;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(kMixerRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    if (!opened_) openError_ = SDL_GetError();
  }
  static void TearDownTestSuite() {
    if (opened_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (hadDriver_)
      ::setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }

  static inline bool opened_ = false, hadDriver_ = false;
  static inline std::string openError_, oldDriver_;
};

}  // namespace testsupport

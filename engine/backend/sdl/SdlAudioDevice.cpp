#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 2048;  // ~46 ms of latency: fine for taps, light on the CPU
constexpr int kInitialChannels = 32;

int toMixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The handle's payload: either a decoded effect or an opened stream.
struct SdlClip {
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  ~SdlClip() {
    if (chunk) Mix_FreeChunk(chunk);  // halts the channels still playing it
    if (music) Mix_FreeMusic(music);  // halts it if it is the music playing
  }
};

// While the output is being opened, libasound writes its own diagnostics straight to stderr
// (several lines when there is no sound card). SDL reports the cause anyway, so they go to
// /dev/null and the player sees one line.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() {
    Mix_AllocateChannels(kInitialChannels);
    int freq = kFrequency, channels = 2;
    Uint16 format = MIX_DEFAULT_FORMAT;
    Mix_QuerySpec(&freq, &format, &channels);
    bytesPerSecond_ = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  }

  ~SdlAudioDevice() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool load(AudioClip& clip, const std::filesystem::path& file, std::string& error) override {
    auto data = std::make_shared<SdlClip>();
    if (clip.streamed) {
      data->music = Mix_LoadMUS(file.c_str());
      if (!data->music) return fail(error);
      double d = Mix_MusicDuration(data->music);
      clip.length = d > 0 ? static_cast<float>(d) : -1;
    } else {
      // Our own file handle: SDL_mixer 2.6 leaks the one Mix_LoadWAV opens when decoding fails.
      SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
      if (!rw) return fail(error);
      data->chunk = Mix_LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
      if (!data->chunk) return fail(error);
      clip.length = static_cast<float>(data->chunk->alen / bytesPerSecond_);
    }
    clip.handle = std::move(data);
    return true;
  }

  void play(Voice voice, const AudioClip& clip, bool loop, float gain) override {
    const auto* data = static_cast<const SdlClip*>(clip.handle.get());
    if (!data) return;
    if (data->music) {
      stopChannel(voice);
      Mix_VolumeMusic(toMixVolume(gain));
      // Replaces whatever music played: there is one stream at a time.
      if (Mix_PlayMusic(data->music, loop ? -1 : 1) != 0) return;
      musicVoice_ = voice;
      if (paused_) Mix_PauseMusic();
      return;
    }
    if (voice == musicVoice_) stop(voice);
    if (paused_) {
      // Held until the app comes back: a channel started and paused at once could still be
      // mixed in between by the audio thread.
      stopChannel(voice);
      held_[voice] = Held{clip.handle, data->chunk, loop, gain};
      return;
    }
    held_.erase(voice);
    startChunk(voice, data->chunk, loop, gain);
  }

  void stop(Voice voice) override {
    held_.erase(voice);
    stopChannel(voice);
    if (voice == musicVoice_) {
      Mix_HaltMusic();
      musicVoice_ = 0;
    }
  }

  void setGain(Voice voice, float gain) override {
    if (voice == musicVoice_) Mix_VolumeMusic(toMixVolume(gain));
    if (auto h = held_.find(voice); h != held_.end()) h->second.gain = gain;
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, toMixVolume(gain));
  }

  bool isPlaying(Voice voice) const override {
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
    if (held_.contains(voice)) return true;
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;  // paused channels count as playing
  }

  void setPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
      for (auto& [voice, h] : std::exchange(held_, {})) startChunk(voice, h.chunk, h.loop, h.gain);
    }
  }

 private:
  static bool fail(std::string& error) {
    error = Mix_GetError();
    return false;
  }

  void startChunk(Voice voice, Mix_Chunk* chunk, bool loop, float gain) {
    int ch = channelOf(voice);  // a restart stays on its channel
    ch = Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
    if (ch < 0) {
      // Every channel busy: make more rather than drop the sound.
      Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
      ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (ch < 0) return;
    }
    Mix_Volume(ch, toMixVolume(gain));
    channels_[voice] = ch;
    owner_[ch] = voice;
  }

  // The channel the voice last played on, -1 when it has none or another voice took it over.
  int channelOf(Voice voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto o = owner_.find(it->second);
    return o != owner_.end() && o->second == voice ? it->second : -1;
  }

  void stopChannel(Voice voice) {
    if (int ch = channelOf(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      owner_.erase(ch);
    }
    channels_.erase(voice);
  }

  double bytesPerSecond_ = 0;
  std::unordered_map<Voice, int> channels_;
  std::unordered_map<int, Voice> owner_;
  struct Held {
    std::shared_ptr<void> keep;  // the clip stays loaded while it waits
    Mix_Chunk* chunk;
    bool loop;
    float gain;
  };
  std::unordered_map<Voice, Held> held_;  // effects asked for while the app was away
  Voice musicVoice_ = 0;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice(bool mute, std::ostream& err) {
  if (mute) return std::make_unique<NullAudioDevice>();
  auto silent = [&err](const std::string& why) -> std::unique_ptr<AudioDevice> {
    err << "warning: no audio device (" << why << "); the game runs silent\n";
    return std::make_unique<NullAudioDevice>();
  };
  std::string why;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else if (const char* driver = SDL_GetCurrentAudioDriver();
               driver && std::strcmp(driver, "dummy") == 0) {
      // Mixing into nothing would only cost CPU.
      why = "the dummy audio driver";
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (!why.empty()) return silent(why);
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace eng::sdl

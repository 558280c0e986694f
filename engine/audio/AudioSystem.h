#pragma once
// The runtime's sound service (rt.service<AudioSystem>()): owns the device, loads clips and mixers
// through the runtime's resources, and each frame pushes every playing source's gain (its group
// chain times its volume) to the device and silences sources that are gone.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"

namespace eng {

class AudioSource;
class Runtime;

class AudioSystem {
 public:
  explicit AudioSystem(Runtime& rt);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the device (the default is a NullAudioDevice). What played on the old one stops;
  // clips loaded before are decoded again for the new one when next played.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }

  // The clip at key (".ogg", then ".wav"), cached by key. Null when there is none (no error:
  // a source with no clip plays silence). A file that cannot be decoded: one warning line, null.
  // streamed: decode while playing rather than whole (long music).
  std::shared_ptr<AudioClip> loadClip(std::string_view key, bool streamed = false);
  // The mixer at key (".json"), cached by key so its parameters outlive the scene. A missing or
  // bad mixer: one warning line and an empty mixer.
  std::shared_ptr<AudioMixer> loadMixer(std::string_view key);

  // What the sources call.
  void play(AudioSource& source);
  void stop(AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // The source's gain now: group chain times volume, clamped to 0..1.
  static float gainOf(const AudioSource& source);

 private:
  struct Playing {
    Ref<AudioSource> source;
    int voice;
  };
  void tick();
  bool ensureDecoded(AudioClip& clip);

  Runtime& rt_;
  std::unique_ptr<AudioDevice> device_;
  int generation_ = 1;
  int nextVoice_ = 1;
  bool paused_ = false;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
  std::vector<Playing> playing_;
};

}  // namespace eng

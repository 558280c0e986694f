#pragma once
// The sound backend: decodes clips and plays them on voices. A voice is a number the audio system
// gives each source; one voice plays one clip at a time.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioDevice {
 public:
  using Voice = int;  // > 0
  virtual ~AudioDevice() = default;

  // Fills clip.handle (and clip.length when the device knows it) from file. False with a
  // one-line cause in error when the file cannot be decoded.
  virtual bool load(AudioClip& clip, const std::filesystem::path& file, std::string& error) = 0;
  // Plays clip on the voice from its start, replacing whatever the voice played.
  virtual void play(Voice voice, const AudioClip& clip, bool loop, float gain) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setGain(Voice voice, float gain) = 0;
  // False once a voice's one-shot clip has ended or it was stopped.
  virtual bool isPlaying(Voice voice) const = 0;
  // The app went to the background (true) or came back (false): every voice holds or goes on.
  virtual void setPaused(bool paused) = 0;
  // seconds of sound went by (devices that play on their own clock ignore it).
  virtual void advance(double /*seconds*/) {}
};

// No sound: headless runs, tests, machines without an audio device, --mute. It records what
// would play so tests can check it. Clips "load" from any file without decoding it; their
// length is read from the file's headers (Ogg Vorbis, WAV), so that a one-shot voice ends when
// its clip would, on the time advance() passes (none while paused). A clip of unknown length
// plays until stopped.
// A sound file's length in seconds from its headers (Ogg Vorbis, WAV); nullopt when unknown.
std::optional<double> soundFileLength(const std::filesystem::path& file);

class NullAudioDevice : public AudioDevice {
 public:
  struct VoiceState {
    std::string clipKey;
    bool loop = false;
    float gain = 0;
    bool playing = false;
    int starts = 0;         // how many times the voice was started (restarts included)
    double remaining = -1;  // seconds left of a one-shot of known length
  };

  bool load(AudioClip& clip, const std::filesystem::path& file, std::string& error) override;
  void play(Voice voice, const AudioClip& clip, bool loop, float gain) override;
  void stop(Voice voice) override;
  void setGain(Voice voice, float gain) override;
  bool isPlaying(Voice voice) const override;
  void setPaused(bool paused) override { paused_ = paused; }
  void advance(double seconds) override;

  // Test view.
  const VoiceState* voice(Voice v) const;
  // Every voice now playing.
  std::vector<const VoiceState*> playing() const;
  // Every voice ever started, ended ones included.
  std::vector<const VoiceState*> started() const;
  bool paused() const { return paused_; }
  int loads() const { return loads_; }

 private:
  std::map<Voice, VoiceState> voices_;
  bool paused_ = false;
  int loads_ = 0;
};

}  // namespace eng

#pragma once
// A sound source: plays one clip at a time through a mixer group. Any object may carry several.
// It goes silent when its object is deactivated or it is disabled or destroyed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public ComponentT<AudioSource> {
 public:
  AudioSource() = default;
  // A copy (a cloned object) has the settings but is not playing.
  AudioSource(const AudioSource& other);

  std::shared_ptr<AudioClip> clip;  // null plays silence
  bool loop = false;
  float volume = 1;        // linear, 0..1
  float spatialBlend = 0;  // 0 = 2D, 1 = 3D; kept for the layout, the mix is 2D
  std::shared_ptr<AudioMixerGroup> outputGroup;  // null: straight to the output

  // Plays the clip from its start; restarts it when it is already playing. Nothing happens on
  // an inactive object or a disabled source.
  void play();
  void stop();
  bool isPlaying() const;
  // The device voice it plays on; 0 before its first play.
  int voice() const { return voice_; }

  void onDisable() override;
  void onApplicationPause(bool paused) override;

 private:
  friend class AudioSystem;
  int voice_ = 0;  // given by the audio system on first play
};

}  // namespace eng

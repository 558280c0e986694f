/*
 * Forwards playback calls to the runtime's AudioSystem, which keeps the voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace eng {

// voice_ is left out on purpose: with a shared voice, stopping the copy would silence the
// original.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentT<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      spatialBlend(other.spatialBlend),
      outputGroup(other.outputGroup) {}

void AudioSource::play() {
  runtime().service<AudioSystem>().play(*this);
}

void AudioSource::stop() {
  if (auto* s = runtime().findService<AudioSystem>()) s->stop(*this);
}

bool AudioSource::isPlaying() const {
  auto* s = runtime().findService<AudioSystem>();
  return s && s->isPlaying(*this);
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onApplicationPause(bool paused) {
  // Several sources may report the same change; setPaused ignores repeats.
  if (auto* s = runtime().findService<AudioSystem>()) s->setPaused(paused);
}

}  // namespace eng

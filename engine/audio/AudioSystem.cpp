#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"

namespace eng {

AudioSystem::AudioSystem(Runtime& rt) : rt_(rt), device_(std::make_unique<NullAudioDevice>()) {
  rt_.addFrameSystem([this] { tick(); });
}

AudioSystem::~AudioSystem() {
  for (const auto& p : playing_) device_->stop(p.voice);
  // The clips' data goes before the device closes.
  for (auto& [key, clip] : clips_)
    if (clip) clip->handle.reset();
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
  for (const auto& p : playing_) device_->stop(p.voice);
  playing_.clear();
  // Free the old device's data while it is still open; each clip decodes again on its next play.
  for (auto& [key, clip] : clips_)
    if (clip) clip->handle.reset();
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  ++generation_;  // handles of the old device are no good on the new one
  device_->setPaused(paused_);
}

std::shared_ptr<AudioClip> AudioSystem::loadClip(std::string_view key, bool streamed) {
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (const Resources* res = rt_.resources()) {
    if (auto file = res->resolve(key, {".ogg", ".wav"})) {
      clip = std::make_shared<AudioClip>();
      clip->key = std::string(key);
      clip->file = *file;
      clip->streamed = streamed;
      if (!ensureDecoded(*clip)) clip.reset();
    }
  }
  clips_.emplace(std::string(key), clip);
  return clip;
}

bool AudioSystem::ensureDecoded(AudioClip& clip) {
  if (clip.generation == generation_) return clip.handle != nullptr;
  clip.handle.reset();
  clip.generation = generation_;  // a failure is reported once, not on every play
  std::string error;
  if (!device_->load(clip, clip.file, error)) {
    clip.handle.reset();
    std::cerr << "warning: cannot load sound " << clip.key << ": " << error << "\n";
    return false;
  }
  return clip.handle != nullptr;
}

std::shared_ptr<AudioMixer> AudioSystem::loadMixer(std::string_view key) {
  if (auto it = mixers_.find(key); it != mixers_.end()) return it->second;
  std::shared_ptr<AudioMixer> mixer;
  if (const Resources* res = rt_.resources()) {
    try {
      mixer = AudioMixer::parse(res->readText(key, {".json"}));
    } catch (const std::exception& e) {
      std::cerr << "warning: mixer " << key << ": " << e.what() << "; sounds play unmixed\n";
    }
  }
  if (!mixer) mixer = AudioMixer::empty();
  mixers_.emplace(std::string(key), mixer);
  return mixer;
}

float AudioSystem::gainOf(const AudioSource& source) {
  float v = std::clamp(source.volume, 0.0f, 1.0f);
  if (!(v > 0)) return 0;
  return std::clamp(v * AudioMixer::gainOf(source.outputGroup.get()), 0.0f, 1.0f);
}

void AudioSystem::play(AudioSource& source) {
  if (!source.isActiveAndEnabled()) return;
  if (paused_ != rt_.applicationPaused()) setPaused(rt_.applicationPaused());
  if (source.voice_ == 0) source.voice_ = nextVoice_++;
  const int voice = source.voice_;
  if (!source.clip || !ensureDecoded(*source.clip)) {
    stop(source);  // no clip: silence
    return;
  }
  device_->play(voice, *source.clip, source.loop, gainOf(source));
  auto it = std::find_if(playing_.begin(), playing_.end(),
                         [&](const Playing& p) { return p.voice == voice; });
  if (it == playing_.end()) playing_.push_back({Ref<AudioSource>(&source), voice});
}

void AudioSystem::stop(AudioSource& source) {
  if (source.voice_ == 0) return;
  device_->stop(source.voice_);
  std::erase_if(playing_, [&](const Playing& p) { return p.voice == source.voice_; });
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  return source.voice_ != 0 && device_->isPlaying(source.voice_);
}

void AudioSystem::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  device_->setPaused(paused);
}

void AudioSystem::tick() {
  // Catches a pause change no playing source was told of (say, its object went away meanwhile).
  if (paused_ != rt_.applicationPaused()) setPaused(rt_.applicationPaused());
  device_->advance(rt_.time().unscaledDeltaTime);
  std::erase_if(playing_, [&](const Playing& p) {
    AudioSource* s = p.source.get();
    if (!s) {  // destroyed without a word (disabling stops a source at once)
      device_->stop(p.voice);
      return true;
    }
    if (!device_->isPlaying(p.voice)) return true;  // a one-shot that ended
    device_->setGain(p.voice, gainOf(*s));
    return false;
  });
}

}  // namespace eng

#include "game/sound/AudioUtil.h"

#include <algorithm>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"
#include "game/names/StartupNames.h"

namespace {
constexpr std::string_view kMuteKey = "Mute";
constexpr float kMuteDb = -80;
}  // namespace

AudioUtil* AudioUtil::instance(eng::Runtime& rt) {
  if (AudioUtil* a = instance_.get(); a && &a->runtime() == &rt) return a;
  eng::Object* host = rt.find(names::startup::kSoundManager);
  if (!host) return nullptr;
  AudioUtil* a = host->getComponent<AudioUtil>();
  if (!a) {
    a = host->addComponent<AudioUtil>();
    a->bgmSource_ = host->addComponent<eng::AudioSource>();  // the first source plays the music
  }
  instance_ = a;
  return a;
}

void AudioUtil::playEffect(eng::Runtime& rt, const std::string& key, float attenuation) {
  if (AudioUtil* a = instance(rt)) {
    a->play(key, AudioType::SE, nullptr, false, false);
    a->setSeVolume(attenuation);
  }
}

void AudioUtil::playMusic(eng::Runtime& rt, const std::string& key, float attenuation) {
  if (AudioUtil* a = instance(rt)) {
    a->play(key, AudioType::BGM, nullptr, false, true);
    a->setBgmVolume(attenuation);
  }
}

void AudioUtil::play(const std::string& key, AudioType audioType, eng::Object* obj, bool is3d,
                     bool isLoop) {
  if (eng::PrefsStore* prefs = runtime().prefs()) {
    if (prefs->getInt(kMuteKey) == 1) muteOn();
  }
  init();
  if (audioType == AudioType::BGM)
    playBgm(key);
  else
    playSe(key, obj, is3d, isLoop);
}

void AudioUtil::playSe(const std::string& key, eng::Object* obj, bool is3d, bool isLoop) {
  eng::Object* target = obj ? obj : object();
  AudioData* entry = nullptr;
  for (AudioData& d : clips_)
    if (d.key == key && d.audioType == AudioType::SE && d.targetObj.get() == target) {
      entry = &d;
      break;
    }
  if (!entry) {
    // A source left from before the last clear() for this key and object plays it again.
    auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const AudioData& d) {
      return d.key == key && d.targetObj.get() == target && d.source;
    });
    if (spare != spare_.end()) {
      clips_.push_back(std::move(*spare));
      spare_.erase(spare);
      entry = &clips_.back();
      entry->source->spatialBlend = is3d ? 1.0f : 0.0f;
      entry->source->loop = isLoop;
    }
  }
  if (!entry) {
    auto clip = runtime().service<eng::AudioSystem>().loadClip(std::string(kAudioSe) + key);
    auto* source = target->addComponent<eng::AudioSource>();
    source->clip = std::move(clip);
    source->spatialBlend = is3d ? 1.0f : 0.0f;
    source->loop = isLoop;
    source->outputGroup = seMixerGroup_;
    clips_.push_back({key, eng::ObjectRef(target), AudioType::SE, source});
    entry = &clips_.back();
  }
  if (eng::AudioSource* s = entry->source.get()) s->play();
}

void AudioUtil::playBgm(const std::string& key) {
  if (key == nowPlayBgmKey_) return;
  // Music is long: stream it instead of holding it decoded.
  auto clip = runtime().service<eng::AudioSystem>().loadClip(std::string(kAudioBgm) + key, true);
  eng::AudioSource* source = musicSource();
  source->clip = std::move(clip);
  source->loop = true;
  source->outputGroup = bgmMixerGroup_;
  bool listed = false;
  for (const AudioData& d : clips_)
    if (d.key == key && d.audioType == AudioType::BGM) listed = true;
  if (!listed) clips_.push_back({key, nullptr, AudioType::BGM, source});
  source->play();
  nowPlayBgmKey_ = key;
}

void AudioUtil::stop(const std::string& key, AudioType audioType) {
  for (AudioData& d : clips_)
    if (d.key == key && d.audioType == audioType) {
      if (eng::AudioSource* s = d.source.get()) s->stop();
      return;
    }
}

void AudioUtil::clear() {
  // Sources are neither stopped nor removed: the music plays on. The effects' sources are kept
  // for their keys, so that a manager kept alive across scenes does not gather new ones for the
  // same sounds after every clear; those whose object has gone are dropped.
  std::erase_if(spare_, [](const AudioData& d) { return !d.source; });
  for (AudioData& d : clips_)
    if (d.audioType == AudioType::SE && d.source) spare_.push_back(std::move(d));
  clips_.clear();
}

namespace {
// Every Play re-applies a stored mute; writing the same value again would cost a save each time.
void storeMute(eng::PrefsStore* prefs, int value) {
  if (!prefs) return;
  try {
    if (prefs->getInt(kMuteKey) != value) prefs->setInt(kMuteKey, value);
  } catch (const eng::PrefsError& e) {
    // A full disk costs the stored switch, not the game; it is written at the next change.
    std::cerr << "warning: the mute switch could not be saved (" << e.what() << ")\n";
  }
}
}  // namespace

void AudioUtil::muteOn() {
  // The first Play may find the stored mute before the mixer is loaded.
  loadMixer();
  mixer_->setFloat("MASTER", kMuteDb);
  storeMute(runtime().prefs(), 1);
}

void AudioUtil::muteOff() {
  loadMixer();
  mixer_->setFloat("MASTER", 0);
  storeMute(runtime().prefs(), 0);
}

namespace {
// A save may hold any number: below 0 it would turn the sound up past full, so it is held to
// the options' range.
float attenuation(float volume) {
  return std::clamp(volume, 0.0f, AudioUtil::kMaxAttenuation);
}
}  // namespace

void AudioUtil::setSeVolume(float volume) {
  loadMixer();
  mixer_->setFloat("SE", -attenuation(volume));
}

void AudioUtil::setBgmVolume(float volume) {
  loadMixer();
  mixer_->setFloat("BGM", -attenuation(volume));
}

void AudioUtil::init() {
  loadMixer();
  if (!seMixerGroup_) {
    auto groups = mixer_->findMatchingGroups("SE");
    if (!groups.empty()) seMixerGroup_ = groups.front();
  }
  if (!bgmMixerGroup_) {
    auto groups = mixer_->findMatchingGroups("BGM");
    if (!groups.empty()) bgmMixerGroup_ = groups.front();
  }
}

void AudioUtil::loadMixer() {
  if (!mixer_) mixer_ = runtime().service<eng::AudioSystem>().loadMixer(kAudioMixer);
}

eng::AudioSource* AudioUtil::musicSource() {
  if (!bgmSource_) bgmSource_ = object()->addComponent<eng::AudioSource>();
  return bgmSource_.get();
}

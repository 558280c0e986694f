#include "game/sound/AudioUtil.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsStore.h"

namespace {
constexpr std::string_view kMuteKey = "Mute";
constexpr float kMuteDb = -80;
}  // namespace

AudioUtil* AudioUtil::Instance(eng::Runtime& rt) {
  if (AudioUtil* a = instance.get(); a && &a->runtime() == &rt) return a;
  eng::Object* host = rt.find("SoundManager");
  if (!host) return nullptr;
  AudioUtil* a = host->getComponent<AudioUtil>();
  if (!a) {
    a = host->addComponent<AudioUtil>();
    a->_bgmSource = host->addComponent<eng::AudioSource>();  // the first source plays the music
  }
  instance = a;
  return a;
}

void AudioUtil::PlayEffect(eng::Runtime& rt, const std::string& key, float attenuation) {
  if (AudioUtil* a = Instance(rt)) {
    a->Play(key, AudioType::SE, nullptr, false, false);
    a->SetSeVolume(attenuation);
  }
}

void AudioUtil::PlayMusic(eng::Runtime& rt, const std::string& key, float attenuation) {
  if (AudioUtil* a = Instance(rt)) {
    a->Play(key, AudioType::BGM, nullptr, false, true);
    a->SetBgmVolume(attenuation);
  }
}

void AudioUtil::Play(const std::string& key, AudioType audioType, eng::Object* obj, bool is3d,
                     bool isLoop) {
  if (eng::PrefsStore* prefs = runtime().prefs()) {
    if (prefs->getInt(kMuteKey) == 1) MuteOn();
  }
  Init();
  if (audioType == AudioType::BGM)
    PlayBGM(key);
  else
    PlaySE(key, obj, is3d, isLoop);
}

void AudioUtil::PlaySE(const std::string& key, eng::Object* obj, bool is3d, bool isLoop) {
  eng::Object* target = obj ? obj : object();
  AudioData* entry = nullptr;
  for (AudioData& d : _audioDataLst)
    if (d.key == key && d.audioType == AudioType::SE && d.targetObj.get() == target) {
      entry = &d;
      break;
    }
  if (!entry) {
    auto clip = runtime().service<eng::AudioSystem>().loadClip(std::string(AUDIO_SE) + key);
    auto* source = target->addComponent<eng::AudioSource>();
    source->clip = std::move(clip);
    source->spatialBlend = is3d ? 1.0f : 0.0f;
    source->loop = isLoop;
    source->outputGroup = _seMixerGroupe;
    _audioDataLst.push_back({key, eng::ObjectRef(target), AudioType::SE, source});
    entry = &_audioDataLst.back();
  }
  if (eng::AudioSource* s = entry->source.get()) s->play();
}

void AudioUtil::PlayBGM(const std::string& key) {
  if (key == _nowPlayBgmKey) return;
  // Music is long: stream it instead of holding it decoded.
  auto clip = runtime().service<eng::AudioSystem>().loadClip(std::string(AUDIO_BGM) + key, true);
  eng::AudioSource* source = musicSource();
  source->clip = std::move(clip);
  source->loop = true;
  source->outputGroup = _bgmMixerGroupe;
  bool listed = false;
  for (const AudioData& d : _audioDataLst)
    if (d.key == key && d.audioType == AudioType::BGM) listed = true;
  if (!listed) _audioDataLst.push_back({key, nullptr, AudioType::BGM, source});
  source->play();
  _nowPlayBgmKey = key;
}

void AudioUtil::Stop(const std::string& key, AudioType audioType) {
  for (AudioData& d : _audioDataLst)
    if (d.key == key && d.audioType == audioType) {
      if (eng::AudioSource* s = d.source.get()) s->stop();
      return;
    }
}

void AudioUtil::Clear() {
  // Sources are neither stopped nor removed: the music plays on.
  if (!_audioDataLst.empty()) _audioDataLst.clear();
}

namespace {
// Every Play re-applies a stored mute; writing the same value again would cost a save each time.
void storeMute(eng::PrefsStore* prefs, int value) {
  if (prefs && prefs->getInt(kMuteKey) != value) prefs->setInt(kMuteKey, value);
}
}  // namespace

void AudioUtil::MuteOn() {
  // The first Play may find the stored mute before the mixer is loaded.
  _loadMixer();
  _mixer->setFloat("MASTER", kMuteDb);
  storeMute(runtime().prefs(), 1);
}

void AudioUtil::MuteOff() {
  _loadMixer();
  _mixer->setFloat("MASTER", 0);
  storeMute(runtime().prefs(), 0);
}

void AudioUtil::SetSeVolume(float volume) {
  _loadMixer();
  _mixer->setFloat("SE", -volume);
}

void AudioUtil::SetBgmVolume(float volume) {
  _loadMixer();
  _mixer->setFloat("BGM", -volume);
}

void AudioUtil::Init() {
  _loadMixer();
  if (!_seMixerGroupe) {
    auto groups = _mixer->findMatchingGroups("SE");
    if (!groups.empty()) _seMixerGroupe = groups.front();
  }
  if (!_bgmMixerGroupe) {
    auto groups = _mixer->findMatchingGroups("BGM");
    if (!groups.empty()) _bgmMixerGroupe = groups.front();
  }
}

void AudioUtil::_loadMixer() {
  if (!_mixer) _mixer = runtime().service<eng::AudioSystem>().loadMixer(AUDIO_MIXER);
}

eng::AudioSource* AudioUtil::musicSource() {
  if (!_bgmSource) _bgmSource = object()->addComponent<eng::AudioSource>();
  return _bgmSource.get();
}

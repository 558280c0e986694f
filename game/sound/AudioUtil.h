#pragma once
// The audio manager: plays every sound of the game by key. Effects get one reusable source per
// key and target object, music has a single source; effects and music go through the mixer's
// "SE" and "BGM" groups, whose volumes the screens set from the player's saved attenuations.
//
// It lives on the scene object "SoundManager". When a scene has none, Instance() is null and
// the sound is skipped; the helpers PlayEffect / PlayMusic do that check in one line:
//   AudioUtil::PlayEffect(rt, "OK_SE", player.number2);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Runtime;
}  // namespace eng

class AudioUtil : public eng::ComponentT<AudioUtil> {
 public:
  enum class AudioType { SE = 0, BGM = 1 };

  struct AudioData {
    std::string key;
    eng::ObjectRef targetObj;  // effects: the object carrying the source; none for music
    AudioType audioType = AudioType::SE;
    eng::Ref<eng::AudioSource> source;
  };

  static constexpr std::string_view AUDIO_MIXER = "Audio/AudioMixer";
  static constexpr std::string_view AUDIO_SE = "Audio/SE/";
  static constexpr std::string_view AUDIO_BGM = "Audio/BGM/";

  // The manager; made on the active object "SoundManager" on first use (with the music source).
  // Null when there is no such object.
  static AudioUtil* Instance(eng::Runtime& rt);

  // Play(key, SE, nullptr, false, false) then SetSeVolume(attenuation); nothing without a manager.
  static void PlayEffect(eng::Runtime& rt, const std::string& key, float attenuation);
  // Play(key, BGM, nullptr, false, true) then SetBgmVolume(attenuation); nothing without a manager.
  static void PlayMusic(eng::Runtime& rt, const std::string& key, float attenuation);

  void Play(const std::string& key, AudioType audioType, eng::Object* obj, bool is3d, bool isLoop);
  void PlaySE(const std::string& key, eng::Object* obj, bool is3d, bool isLoop);
  void PlayBGM(const std::string& key);
  void Stop(const std::string& key, AudioType audioType);
  void Clear();
  void MuteOn();
  void MuteOff();
  // Attenuations in dB, 0 (full) to 80: the parameter becomes -volume.
  void SetSeVolume(float volume);
  void SetBgmVolume(float volume);
  void Init();

  // Read-only views for screens and tests.
  const std::vector<AudioData>& audioDataList() const { return _audioDataLst; }
  const std::string& nowPlayBgmKey() const { return _nowPlayBgmKey; }
  const std::shared_ptr<eng::AudioMixer>& mixer() const { return _mixer; }
  eng::AudioSource* musicSource();

 private:
  static inline eng::Ref<AudioUtil> instance;

  // Loads the mixer if it is not yet.
  void _loadMixer();

  std::shared_ptr<eng::AudioMixer> _mixer;
  std::shared_ptr<eng::AudioMixerGroup> _seMixerGroupe;
  std::shared_ptr<eng::AudioMixerGroup> _bgmMixerGroupe;
  std::vector<AudioData> _audioDataLst;
  std::string _nowPlayBgmKey;
  eng::Ref<eng::AudioSource> _bgmSource;
};

#pragma once
// The audio manager: plays every sound of the game by key. Effects get one reusable source per
// key and target object, music has a single source; effects and music go through the mixer's
// "SE" and "BGM" groups, whose volumes the screens set from the player's saved attenuations.
//
// It lives on the scene object "SoundManager". When a scene has none, instance() is null and
// the sound is skipped; the helpers playEffect / playMusic do that check in one line:
//   AudioUtil::playEffect(rt, "OK_SE", float(playerrow::effectsAttenuation()));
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

  static constexpr std::string_view kAudioMixer = "Audio/AudioMixer";
  static constexpr std::string_view kAudioSe = "Audio/SE/";
  static constexpr std::string_view kAudioBgm = "Audio/BGM/";

  // The manager; made on the active object "SoundManager" on first use (with the music source).
  // Null when there is no such object.
  static AudioUtil* instance(eng::Runtime& rt);

  // play(key, SE, nullptr, false, false) then setSeVolume(attenuation); nothing without a manager.
  static void playEffect(eng::Runtime& rt, const std::string& key, float attenuation);
  // play(key, BGM, nullptr, false, true) then setBgmVolume(attenuation); nothing without a manager.
  static void playMusic(eng::Runtime& rt, const std::string& key, float attenuation);

  void play(const std::string& key, AudioType audioType, eng::Object* obj, bool is3d, bool isLoop);
  void playSe(const std::string& key, eng::Object* obj, bool is3d, bool isLoop);
  void playBgm(const std::string& key);
  void stop(const std::string& key, AudioType audioType);
  void clear();
  void muteOn();
  void muteOff();
  // Attenuations in dB, 0 (full) to 80: the parameter becomes -volume, held to that range.
  static constexpr float kMaxAttenuation = 80;
  void setSeVolume(float volume);
  void setBgmVolume(float volume);
  void init();

  // Read-only views for screens and tests.
  const std::vector<AudioData>& audioDataList() const { return clips_; }
  const std::string& nowPlayBgmKey() const { return nowPlayBgmKey_; }
  const std::shared_ptr<eng::AudioMixer>& mixer() const { return mixer_; }
  eng::AudioSource* musicSource();

 private:
  static inline eng::Ref<AudioUtil> instance_;

  // Loads the mixer if it is not yet.
  void loadMixer();

  std::shared_ptr<eng::AudioMixer> mixer_;
  std::shared_ptr<eng::AudioMixerGroup> seMixerGroup_;
  std::shared_ptr<eng::AudioMixerGroup> bgmMixerGroup_;
  std::vector<AudioData> clips_;
  std::vector<AudioData> spare_;  // effects' sources from before the last clear(), to reuse
  std::string nowPlayBgmKey_;
  eng::Ref<eng::AudioSource> bgmSource_;
};

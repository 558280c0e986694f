#pragma once
// A mixer: named groups in a tree and exposed decibel parameters that drive the groups' volumes.
// A source's gain is the product of the linear volumes down its group's chain to the root.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioMixer;

struct AudioMixerGroup {
  std::string name;
  std::string path;  // "Master/SE"
  AudioMixerGroup* parent = nullptr;
  float volume = 0;  // dB
  const AudioMixer* mixer = nullptr;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // At or below this a volume is silence.
  static constexpr float kSilentDb = -80;

  // Parses the mixer's JSON text; throws std::runtime_error with a one-line cause.
  //   {"groups": [{"name": "Master"}, {"name": "SE", "parent": "Master", "volume": 0}],
  //    "exposed": {"MASTER": "Master", "SE": "SE"}}
  // A parent must be listed before its children; a group's "volume" (dB) defaults to 0.
  static std::shared_ptr<AudioMixer> parse(std::string_view json);
  // No groups, no parameters: the fallback when a mixer cannot be loaded.
  static std::shared_ptr<AudioMixer> empty();

  // Groups whose path is subPath or ends with "/" + subPath ("SE", "Master/SE"), in the
  // mixer's order. The handles keep the mixer alive.
  std::vector<std::shared_ptr<AudioMixerGroup>> findMatchingGroups(std::string_view subPath);

  // False when no parameter has that name.
  bool setFloat(std::string_view name, float dB);
  bool getFloat(std::string_view name, float& dB) const;

  // 10^(dB/20), 0 at kSilentDb and below.
  static float dbToGain(float dB);
  // The linear gain of a group: its volume times its parents' down to the root.
  static float gainOf(const AudioMixerGroup* group);

  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

 private:
  struct Param {
    std::string name;
    AudioMixerGroup* group;
  };
  AudioMixerGroup* findGroup(std::string_view name) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Param> params_;
};

}  // namespace eng

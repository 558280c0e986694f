/*
 * Builds a tree of volume groups from JSON and turns decibels into linear gain. groups_ owns the
 * groups through unique_ptr, so the raw parent and parameter pointers into it stay good while the
 * vector grows. setFloat writes straight into a group's volume, and gainOf walks the parent chain
 * afresh on each call, so a change is heard at the next gain query.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

namespace {
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::empty() {
  return std::make_shared<AudioMixer>();
}

std::shared_ptr<AudioMixer> AudioMixer::parse(std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    fail(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) fail("not a JSON object");
  auto mixer = std::make_shared<AudioMixer>();
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "groups" && it.key() != "exposed") fail("unknown member \"" + it.key() + "\"");

  const auto groups = doc.find("groups");
  if (groups == doc.end() || !groups->is_array()) fail("\"groups\" must be an array");
  for (const auto& g : *groups) {
    if (!g.is_object()) fail("a group must be an object");
    auto group = std::make_unique<AudioMixerGroup>();
    group->mixer = mixer.get();
    for (auto it = g.begin(); it != g.end(); ++it) {
      if (it.key() == "name" && it->is_string()) {
        group->name = it->get<std::string>();
      } else if (it.key() == "parent" && it->is_string()) {
        // The group being read is not in groups_ yet, so it can find only earlier groups. That
        // rules out cycles, and gainOf relies on this for its walk to end.
        group->parent = mixer->findGroup(it->get<std::string>());
        if (!group->parent)
          fail("parent \"" + it->get<std::string>() + "\" is not a group listed before");
      } else if (it.key() == "volume" && it->is_number()) {
        group->volume = it->get<float>();
      } else {
        fail("bad group member \"" + it.key() + "\"");
      }
    }
    if (group->name.empty() || group->name.find('/') != std::string::npos)
      fail("a group needs a name without '/'");
    if (mixer->findGroup(group->name)) fail("group \"" + group->name + "\" listed twice");
    // Built after the member loop, when both name and parent are known, whatever order the members
    // came in.
    group->path = group->parent ? group->parent->path + "/" + group->name : group->name;
    mixer->groups_.push_back(std::move(group));
  }

  if (const auto exposed = doc.find("exposed"); exposed != doc.end()) {
    if (!exposed->is_object()) fail("\"exposed\" must be an object");
    for (auto it = exposed->begin(); it != exposed->end(); ++it) {
      if (!it->is_string()) fail("exposed \"" + it.key() + "\" must name a group");
      AudioMixerGroup* g = mixer->findGroup(it->get<std::string>());
      if (!g) fail("exposed \"" + it.key() + "\" names no group");
      mixer->params_.push_back({it.key(), g});
    }
  }
  return mixer;
}

AudioMixerGroup* AudioMixer::findGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name == name) return g.get();
  return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::findMatchingGroups(
    std::string_view subPath) {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  if (subPath.empty()) return out;
  // Throws std::bad_weak_ptr unless a shared_ptr owns the mixer; parse and empty both see to that.
  auto self = shared_from_this();
  for (const auto& g : groups_) {
    std::string_view p = g->path;
    // The character before the suffix must be a slash: "SE" matches "Master/SE" (index 9 - 2 - 1 =
    // 6 is '/') but not "BigSE".
    bool match = p == subPath || (p.size() > subPath.size() && p.ends_with(subPath) &&
                                  p[p.size() - subPath.size() - 1] == '/');
    // Aliasing handle: the group keeps its mixer alive.
    if (match) out.emplace_back(self, g.get());
  }
  return out;
}

bool AudioMixer::setFloat(std::string_view name, float dB) {
  for (auto& p : params_)
    if (p.name == name) {
      // Stored as given; dbToGain applies the limits when the gain is worked out.
      p.group->volume = dB;
      return true;
    }
  return false;
}

bool AudioMixer::getFloat(std::string_view name, float& dB) const {
  for (const auto& p : params_)
    if (p.name == name) {
      dB = p.group->volume;
      return true;
    }
  return false;
}

float AudioMixer::dbToGain(float dB) {
  if (!(dB > kSilentDb)) return 0;  // NaN too
  // Boost is capped at 20 dB, a factor of 10; 0 dB gives 1 and -20 dB gives 0.1.
  return std::pow(10.0f, std::min(dB, 20.0f) / 20.0f);
}

float AudioMixer::gainOf(const AudioMixerGroup* group) {
  float gain = 1;
  // A null group gives 1. Two levels at -20 dB give 0.1 * 0.1 = 0.01; one silent level ends the
  // walk at 0.
  for (const AudioMixerGroup* g = group; g && gain > 0; g = g->parent) gain *= dbToGain(g->volume);
  return gain;
}

}  // namespace eng

#pragma once
// An animation clip: keyframed tracks of object properties and timed events.
//
// Each track animates one property of the animator's own object (path "") or of an object
// below it ("Wing/Left", as Object::find reads it). Numeric tracks interpolate linearly between
// keys; sprite and active tracks switch at their keys. Before the first key a track holds the
// first value, after the last the last. Events send their message to the components of the
// animator's own object (Component::receive) when the clip's time passes them.
//
//   AnimationClip clip{.name = "ProfileIn", .length = 0.5f};
//   clip.anchoredPosition.push_back({"", {{0, {-1080, 0}}, {0.5f, {0, 0}}}});
//   clip.events.push_back({0.5f, "ClosingFlag"});
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

template <class V>
struct Keyframe {
  float time = 0;  // seconds from the clip's start
  V value{};
};

template <class V>
struct Track {
  std::string path;  // "" for the animator's own object
  std::vector<Keyframe<V>> keys;
};

struct ClipEvent {
  float time = 0;
  std::string message;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;

  std::vector<Track<Vec3>> localPosition;
  std::vector<Track<Vec2>> anchoredPosition;
  std::vector<Track<Vec3>> localScale;
  std::vector<Track<float>> localRotationZ;  // degrees
  std::vector<Track<Color>> color;           // of the object's Graphic
  std::vector<Track<float>> alpha;           // of the object's Graphic
  std::vector<Track<std::string>> sprite;    // resource key of the object's Image
  std::vector<Track<bool>> active;

  std::vector<ClipEvent> events;
};

}  // namespace eng

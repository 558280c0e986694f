#pragma once
// A loaded sound: what a source plays. The device's decoded data (or its stream) hides behind an
// opaque handle.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

struct AudioClip {
  std::string key;             // resource key it was loaded from
  std::filesystem::path file;  // the file behind the key
  bool streamed = false;       // decoded while it plays (long music) rather than held whole
  float length = -1;           // seconds; -1 when unknown
  std::shared_ptr<void> handle;
  int generation = 0;  // which installed device made the handle
};

}  // namespace eng

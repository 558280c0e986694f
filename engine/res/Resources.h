#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

class ResourceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Resources by key, confined to one asset root. A key is a relative path with '/' separators,
// usually without its extension ("Audio/SE/DECISION_SE", "master/Player").
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // False when the key is empty, absolute, or has an empty, "." or ".." segment, a backslash or
  // a NUL: such a key could name a file outside the root.
  static bool isSafeKey(std::string_view key);

  // The file for key with the first of exts that exists, else the key itself when it names a
  // file. nullopt when there is none, or the key is unsafe or leads out of the root through a
  // symlink (those two also print one warning line on stderr).
  std::optional<std::filesystem::path> resolve(
      std::string_view key, std::initializer_list<std::string_view> exts = {}) const;

  // The whole file for key; throws ResourceError("missing resource: KEY") when resolve finds
  // nothing, or ResourceError naming the key and the cause when it cannot be read.
  std::string readText(std::string_view key,
                       std::initializer_list<std::string_view> exts = {}) const;

 private:
  std::filesystem::path root_;
};

}  // namespace eng

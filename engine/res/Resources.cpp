/*
 * Turns resource keys into files under one root folder and reads them whole. A key is first
 * checked as text by isSafeKey, then tried on disk with the extensions in order, and a file is
 * accepted only if its real location is still under the real root. readText builds on resolve and
 * turns its empty result into an exception. Only the root path is stored, so nothing found is
 * remembered between calls.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Whether the real (symlink-free) location of p lies inside the real root.
bool isInside(const fs::path& realRoot, const fs::path& p) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(p, ec);
  if (ec) return false;
  // Compares whole path components, not characters: with the root /a/assets, the path /a/assets2/x
  // differs at "assets2", where a plain string prefix test would accept it.
  auto [rootEnd, pathEnd] =
      std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
  return rootEnd == realRoot.end();
}

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

bool Resources::isSafeKey(std::string_view key) {
  if (key.empty() || key.front() == '/') return false;
  if (key.find('\\') != std::string_view::npos || key.find('\0') != std::string_view::npos)
    return false;
  // The loop also visits what follows a final slash: "a/" gives "a" and then an empty segment, so
  // it is refused.
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(key.find('/', start), key.size());
    const std::string_view segment = key.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == key.size()) return true;
    start = end + 1;
  }
}

std::optional<fs::path> Resources::resolve(std::string_view key,
                                           std::initializer_list<std::string_view> exts) const {
  if (!isSafeKey(key)) {
    std::cerr << "resources: refused unsafe key \"" << key << "\"\n";
    return std::nullopt;
  }
  std::error_code ec;
  // canonical needs the root to exist; without it every key resolves to nothing, and no warning is
  // printed.
  const fs::path realRoot = fs::canonical(root_, ec);
  if (ec) return std::nullopt;

  const auto accept = [&](const fs::path& candidate) -> bool {
    if (!isFile(candidate)) return false;
    if (isInside(realRoot, candidate)) return true;
    std::cerr << "resources: refused \"" << key << "\": " << candidate.string() << " leads outside "
              << root_.string() << "\n";
    return false;
  };
  const std::string base(key);
  for (std::string_view ext : exts) {
    // Extensions are appended as given, dot included, so dots in the key survive: "a.b" with
    // ".png" gives "a.b.png".
    fs::path candidate = root_ / (base + std::string(ext));
    if (accept(candidate)) return candidate;
  }
  fs::path candidate = root_ / base;
  if (accept(candidate)) return candidate;
  return std::nullopt;
}

std::string Resources::readText(std::string_view key,
                                std::initializer_list<std::string_view> exts) const {
  const std::optional<fs::path> file = resolve(key, exts);
  if (!file) throw ResourceError("missing resource: " + std::string(key));
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    throw ResourceError("cannot read resource " + std::string(key) + ": " + file->string() + ": " +
                        std::strerror(errno));
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace eng

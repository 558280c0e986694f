#pragma once
// Reading a small file named from outside (a config, a script, the window settings) without
// trusting it to be one: a folder, a FIFO or a device such as /dev/zero would stop, hang or
// exhaust the game.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The whole content of a regular file of at most maxBytes; nullopt otherwise, with *why saying
// what is wrong in a few words ("No such file or directory", "it is a directory", "it is not a
// regular file", "it is larger than 65536 bytes"). Never blocks on a FIFO.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& why);

}  // namespace eng

#include "engine/res/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {

namespace {
// Closes the descriptor on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& why) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
  Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) {
    why = std::generic_category().message(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) {
    why = std::generic_category().message(errno);
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode)) {
    why = "it is a directory";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
    return std::nullopt;
  }
  const auto tooBig = [&] {
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooBig();
  // Read to the end, but never past the cap: the file may grow while it is read.
  std::string text;
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::generic_category().message(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooBig();
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace eng

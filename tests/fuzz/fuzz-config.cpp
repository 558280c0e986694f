// The start-up config and the window settings on any file: settings and warnings, never a crash;
// the window is always one that can be opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Config.h"
#include "app/WindowSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ostringstream warnings;
  app::parseConfig(text, "fuzz.toml", warnings);
  const app::WindowSettings window = app::parseWindowSettings(text, "settings.toml", warnings);
  if (window.width < 1 || window.height < 1) std::abort();
  return 0;
}

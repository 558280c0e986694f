// The automation script parser on any file: commands or one ScriptSyntaxError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/backend/headless/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    eng::Script::parse(text, "fuzz.txt");
  } catch (const eng::ScriptSyntaxError&) {
  }
  return 0;
}

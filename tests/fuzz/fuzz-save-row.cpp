// The save-row reader on any stored text: it reads a record or says why not, and a record it
// reads is written back as text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/MasterData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<MasterData::Param> record = paramFromJson(text, &error);
  if (!record) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::optional<MasterData::Param> again = paramFromJson(toJson(*record));
  if (!again || !(*again == *record)) std::abort();
  return 0;
}

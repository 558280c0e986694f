// The authored-table loader on any file: a table or one MasterDataError, never a crash; a table
// it reads goes through the invariant checks in every one of the seven places.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/MasterTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MasterData table;
  try {
    table = parseMasterTable(text, "fuzz.json");
  } catch (const MasterDataError&) {
    return 0;
  }
  MasterTables all{table, table, table, table, table, table, table};
  try {
    checkMasterInvariants(all);
  } catch (const MasterDataError&) {
  }
  return 0;
}

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/res/Resources.h"
#include "game/data/MasterData.h"

// A broken authored table; the message is one line naming the file, the row and the problem.
class MasterDataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Parses one authored table: a JSON array of objects, each listing only the members it uses.
// Strict, unlike the save reader: an unknown member is a typo that would otherwise default.
MasterData parseMasterTable(std::string_view jsonText, const std::string& fileLabel);

struct MasterTables {
  MasterData player, succubus, brave, story, skill, lvDesign, bonus;
};

// Loads master/Player … master/Bonus (".json") through res and checks the invariants.
MasterTables loadMasterTables(const eng::Resources& res);

// The promises the screens index the tables by; throws MasterDataError for the first broken one.
void checkMasterInvariants(const MasterTables& t);

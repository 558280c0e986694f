#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"
#include "game/data/MasterData.h"

// Stores records as their save-format JSON text, one string value per key.
struct RecordPrefs {
  // Throws eng::PrefsError when the write fails.
  static void setObject(eng::PrefsStore& store, std::string_view key, const MasterData::Param& obj);
  // nullopt for an absent value; nullopt with *error naming the key and the reason for a value
  // that is not a valid record (empty, not text, not a record).
  static std::optional<MasterData::Param> getObject(const eng::PrefsStore& store,
                                                    std::string_view key,
                                                    std::string* error = nullptr);
};

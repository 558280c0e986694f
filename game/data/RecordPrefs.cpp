/*
 * Writes a record as JSON text under one key and reads it back. GetObject parses leniently and
 * fills *error only for text it cannot read, so callers can tell a damaged value from an absent
 * one.
 */
#include "game/data/RecordPrefs.h"

void RecordPrefs::SetObject(eng::PrefsStore& store, std::string_view key,
                            const MasterData::Param& obj) {
  store.setString(key, ToJson(obj));
}

std::optional<MasterData::Param> RecordPrefs::GetObject(const eng::PrefsStore& store,
                                                        std::string_view key, std::string* error) {
  const std::optional<std::string> text = store.getString(key);
  if (!text || text->empty()) return std::nullopt;
  std::string why;
  std::optional<MasterData::Param> record = ParamFromJson(*text, &why);
  if (!record && error)
    *error = "stored value of \"" + std::string(key) + "\" is not a record: " + why;
  return record;
}

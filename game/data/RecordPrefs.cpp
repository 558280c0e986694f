#include "game/data/RecordPrefs.h"

void RecordPrefs::setObject(eng::PrefsStore& store, std::string_view key,
                            const MasterData::Param& obj) {
  store.setString(key, toJson(obj));
}

std::optional<MasterData::Param> RecordPrefs::getObject(const eng::PrefsStore& store,
                                                        std::string_view key, std::string* error) {
  const std::optional<std::string> text = store.getString(key);
  if (!text || text->empty()) {
    // Absent is no error; a stored value that is empty or not text at all is an unreadable row.
    if (error && store.contains(key))
      *error = "stored value of \"" + std::string(key) + "\" is " + (text ? "empty" : "not text");
    return std::nullopt;
  }
  std::string why;
  std::optional<MasterData::Param> record = paramFromJson(*text, &why);
  if (!record && error)
    *error = "stored value of \"" + std::string(key) + "\" is not a record: " + why;
  return record;
}

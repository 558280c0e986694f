#include "game/data/RecordPrefs.h"

void RecordPrefs::setObject(eng::PrefsStore& store, std::string_view key,
                            const MasterData::Param& obj) {
  store.setString(key, toJson(obj));
}

std::optional<MasterData::Param> RecordPrefs::getObject(const eng::PrefsStore& store,
                                                        std::string_view key, std::string* error) {
  const std::optional<std::string> text = store.getString(key);
  if (!text || text->empty()) return std::nullopt;
  std::string why;
  std::optional<MasterData::Param> record = paramFromJson(*text, &why);
  if (!record && error)
    *error = "stored value of \"" + std::string(key) + "\" is not a record: " + why;
  return record;
}

/*
 * Keeps the live tables in memory and mirrors them to the preferences store, one text value per
 * row. StartUpUserData chooses between two paths: with a save it sizes the tables and Getload
 * fills them, without one it copies the authored tables and saves them at once. The save methods
 * all go through saveTable inside a transaction, and slot() pairs each live table with its
 * authored one.
 */
#include "game/data/UserData.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/RecordPrefs.h"

namespace {
constexpr UserData::DATA_TYPE kAllTypes[] = {
    UserData::DATA_TYPE::PLAYER, UserData::DATA_TYPE::SUCCUBUS, UserData::DATA_TYPE::BRAVE,
    UserData::DATA_TYPE::STORY,  UserData::DATA_TYPE::SKILL,    UserData::DATA_TYPE::LVDESIGN,
    UserData::DATA_TYPE::BONUS};

// Row 0 of the player table is stored as "0PLAYER". The names from TypeName are thus part of the
// save format: changing one would leave existing rows unfound.
std::string keyOf(std::size_t row, UserData::DATA_TYPE t) {
  return std::to_string(row) + std::string(UserData::TypeName(t));
}
}  // namespace

std::string_view UserData::TypeName(DATA_TYPE t) {
  switch (t) {
    case DATA_TYPE::PLAYER:
      return "PLAYER";
    case DATA_TYPE::SUCCUBUS:
      return "SUCCUBUS";
    case DATA_TYPE::BRAVE:
      return "BRAVE";
    case DATA_TYPE::STORY:
      return "STORY";
    case DATA_TYPE::SKILL:
      return "SKILL";
    case DATA_TYPE::LVDESIGN:
      return "LVDESIGN";
    case DATA_TYPE::BONUS:
      return "BONUS";
  }
  return "";
}

// Callers assign and fill tables through `live`, so it has to refer to the member vector and not
// to a copy.
UserData::Slot UserData::slot(DATA_TYPE t) {
  switch (t) {
    case DATA_TYPE::PLAYER:
      return {Player, MasterDataPlayer.get()};
    case DATA_TYPE::SUCCUBUS:
      return {Succubus, MasterDataSuccubus.get()};
    case DATA_TYPE::BRAVE:
      return {Brave, MasterDataBrave.get()};
    case DATA_TYPE::STORY:
      return {Story, MasterDataStory.get()};
    case DATA_TYPE::SKILL:
      return {Skill, MasterDataSkill.get()};
    case DATA_TYPE::LVDESIGN:
      return {LvDesign, MasterDataLvDesign.get()};
    case DATA_TYPE::BONUS:
      return {Bonus, MasterDataBonus.get()};
  }
  return {Player, MasterDataPlayer.get()};
}

eng::PrefsStore& UserData::store() const {
  eng::PrefsStore* s = runtime().prefs();
  if (!s) throw std::logic_error("UserData: the runtime has no preferences store");
  return *s;
}

void UserData::StartUpUserData() {
  if (!instance) instance = this;

  // A stored first Player row decides the load path. A row that is stored but unreadable
  // still means a save exists: starting afresh would overwrite every other stored row.
  bool saveExists = store().getString(keyOf(0, DATA_TYPE::PLAYER)).value_or("") != "";
  if (saveExists) {
    // The tables must have their size before Getload, which visits only the rows already there.
    // The authored table sets the count, so stored rows beyond it are not read.
    for (DATA_TYPE t : kAllTypes) {
      Slot sl = slot(t);
      sl.live.assign(sl.authored ? sl.authored->param.size() : 0, MasterData::Param{});
    }
    Getload();
    return;
  }
  for (DATA_TYPE t : kAllTypes) {
    Slot sl = slot(t);
    sl.live = sl.authored ? sl.authored->param : std::vector<MasterData::Param>{};
  }
  // Saving now puts a first player row in the store, so the next start takes the load path.
  SetSave();
}

void UserData::Getload() {
  const eng::PrefsStore& s = store();
  for (DATA_TYPE t : kAllTypes) {
    auto [rows, a] = slot(t);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string error;
      std::string key = keyOf(i, t);
      // With 12 authored rows and 10 saved ones, rows 0 to 9 come from the save and rows 10 and 11
      // fall through to the authored copy.
      if (auto rec = RecordPrefs::GetObject(s, key, &error)) {
        rows[i] = std::move(*rec);
        continue;
      }
      // Rows the save does not have (the authored table grew) or cannot read come from the
      // authored table, so that every element holds a record.
      if (a && i < a->param.size()) rows[i] = a->param[i];
      // GetObject leaves the error empty for an absent row, so a table that has grown fills up
      // silently and only unreadable rows are reported.
      if (!error.empty())
        std::fprintf(stderr,
                     "warning: saved record %s is unreadable (%s); using the authored row\n",
                     key.c_str(), error.c_str());
    }
  }
}

// Opens no transaction of its own; the callers wrap it, which lets SetSave put all tables into a
// single one. It overwrites rows but removes none from the store.
void UserData::saveTable(DATA_TYPE t) {
  eng::PrefsStore& s = store();
  const auto& rows = slot(t).live;
  for (std::size_t i = 0; i < rows.size(); ++i) RecordPrefs::SetObject(s, keyOf(i, t), rows[i]);
}

void UserData::SetSave() {
  store().transaction([&] {
    for (DATA_TYPE t : kAllTypes) saveTable(t);
  });
}

void UserData::SetSavePlayer() {
  store().transaction([&] { saveTable(DATA_TYPE::PLAYER); });
}
void UserData::SetSaveSuccubus() {
  store().transaction([&] { saveTable(DATA_TYPE::SUCCUBUS); });
}
void UserData::SetSaveBrave() {
  store().transaction([&] { saveTable(DATA_TYPE::BRAVE); });
}
void UserData::SetSaveStory() {
  store().transaction([&] { saveTable(DATA_TYPE::STORY); });
}
void UserData::SetBonus() {
  store().transaction([&] { saveTable(DATA_TYPE::BONUS); });
}

void UserData::onApplicationPause(bool paused) {
  // The reading is cut to a whole number. Pausing at 100.7 stores 100 in autGround, and resuming
  // at 160.2 sets TimeInGround to 160 - 100 = 60.
  int now = static_cast<int>(runtime().realtimeSinceStartup());
  if (paused)
    autGround = now;
  else
    TimeInGround = now - autGround;
}

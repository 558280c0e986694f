#include "game/data/UserData.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/PlayerRow.h"
#include "game/data/RecordPrefs.h"

namespace {
constexpr UserData::DataType kAllTypes[] = {
    UserData::DataType::PLAYER, UserData::DataType::SUCCUBUS, UserData::DataType::BRAVE,
    UserData::DataType::STORY,  UserData::DataType::SKILL,    UserData::DataType::LVDESIGN,
    UserData::DataType::BONUS};

std::string keyOf(std::size_t row, UserData::DataType t) {
  return std::to_string(row) + std::string(UserData::typeName(t));
}
}  // namespace

std::string_view UserData::typeName(DataType t) {
  switch (t) {
    case DataType::PLAYER:
      return "PLAYER";
    case DataType::SUCCUBUS:
      return "SUCCUBUS";
    case DataType::BRAVE:
      return "BRAVE";
    case DataType::STORY:
      return "STORY";
    case DataType::SKILL:
      return "SKILL";
    case DataType::LVDESIGN:
      return "LVDESIGN";
    case DataType::BONUS:
      return "BONUS";
  }
  return "";
}

UserData::Slot UserData::slot(DataType t) {
  switch (t) {
    case DataType::PLAYER:
      return {player, masterDataPlayer.get()};
    case DataType::SUCCUBUS:
      return {succubus, masterDataSuccubus.get()};
    case DataType::BRAVE:
      return {brave, masterDataBrave.get()};
    case DataType::STORY:
      return {story, masterDataStory.get()};
    case DataType::SKILL:
      return {skill, masterDataSkill.get()};
    case DataType::LVDESIGN:
      return {lvDesign, masterDataLvDesign.get()};
    case DataType::BONUS:
      return {bonus, masterDataBonus.get()};
  }
  return {player, masterDataPlayer.get()};
}

eng::PrefsStore& UserData::store() const {
  eng::PrefsStore* s = runtime().prefs();
  if (!s) throw std::logic_error("UserData: the runtime has no preferences store");
  return *s;
}

void UserData::startUpUserData() {
  if (!instance_) instance_ = this;

  // A stored first Player row decides the load path. A row that is stored but unreadable
  // still means a save exists: starting afresh would overwrite every other stored row.
  bool saveExists = store().getString(keyOf(0, DataType::PLAYER)).value_or("") != "";
  if (saveExists) {
    for (DataType t : kAllTypes) {
      Slot sl = slot(t);
      sl.live.assign(sl.authored ? sl.authored->param.size() : 0, MasterData::Param{});
    }
    loadAll();
    grantTimeAwaySinceLastRun();
    return;
  }
  for (DataType t : kAllTypes) {
    Slot sl = slot(t);
    sl.live = sl.authored ? sl.authored->param : std::vector<MasterData::Param>{};
  }
  setSave();
}

void UserData::loadAll() {
  const eng::PrefsStore& s = store();
  for (DataType t : kAllTypes) {
    auto [rows, a] = slot(t);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string error;
      std::string key = keyOf(i, t);
      if (auto rec = RecordPrefs::getObject(s, key, &error)) {
        rows[i] = std::move(*rec);
        continue;
      }
      // Rows the save does not have (the authored table grew) or cannot read come from the
      // authored table, so that every element holds a record.
      if (a && i < a->param.size()) rows[i] = a->param[i];
      if (!error.empty())
        std::fprintf(stderr,
                     "warning: saved record %s is unreadable (%s); using the authored row\n",
                     key.c_str(), error.c_str());
    }
  }
}

void UserData::saveTable(DataType t) {
  eng::PrefsStore& s = store();
  const auto& rows = slot(t).live;
  for (std::size_t i = 0; i < rows.size(); ++i) RecordPrefs::setObject(s, keyOf(i, t), rows[i]);
}

void UserData::setSave() {
  store().transaction([&] {
    for (DataType t : kAllTypes) saveTable(t);
  });
}

void UserData::setSavePlayer() {
  store().transaction([&] { saveTable(DataType::PLAYER); });
}
void UserData::setSaveSuccubus() {
  store().transaction([&] { saveTable(DataType::SUCCUBUS); });
}
void UserData::setSaveBrave() {
  store().transaction([&] { saveTable(DataType::BRAVE); });
}
void UserData::setSaveStory() {
  store().transaction([&] { saveTable(DataType::STORY); });
}
void UserData::setBonus() {
  store().transaction([&] { saveTable(DataType::BONUS); });
}

void UserData::onApplicationPause(bool paused) {
  int now = static_cast<int>(runtime().realtimeSinceStartup());
  if (paused)
    backgroundSince_ = now;
  else
    timeInGround = now - backgroundSince_;
  // A phone's system may end the app while it is away: the next start pays that time. Back in
  // the foreground, the resume pays it instead.
  store().setInt(kLeaveTimeKey, paused ? unixNow() : 0);
}

void UserData::onApplicationQuit() {
  // Ended while away: the time counts from the pause.
  if (!runtime().applicationPaused()) store().setInt(kLeaveTimeKey, unixNow());
}

long long UserData::unixNow() const {
  return std::chrono::duration_cast<std::chrono::seconds>(runtime().now().time_since_epoch())
      .count();
}

void UserData::grantTimeAwaySinceLastRun() {
  const std::int64_t left = store().getInt(kLeaveTimeKey).value_or(0);
  if (left <= 0) return;
  // A clock set back gives nothing.
  const long long away = std::max<long long>(unixNow() - left, 0);
  store().transaction([&] {
    if (away > 0) {
      secondsAwayAtStart = int(std::min<long long>(away, INT_MAX));
      playerrow::addStaminaForTimeAway(away);
      saveTable(DataType::PLAYER);
    }
    store().setInt(kLeaveTimeKey, 0);
  });
}

#include "game/data/UserData.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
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

using Param = MasterData::Param;

// Stored numbers are outside input. Each comes into a range in which the game's arithmetic on
// it (a sum of two, id - 1, a payment times its factors, a float turned into an int) cannot
// overflow; the authored data lies well inside.
constexpr std::int32_t kIntLimit = 1'000'000'000;
constexpr std::int32_t kGoldLimit = 2'000'000'000;  // the most the floor ever banks
constexpr std::int32_t kPaymentLimit = 1'000'000;   // an adventurer's base payment
constexpr float kMagnificationLimit = 100;

struct IntField {
  const char* name;
  std::int32_t Param::*member;
};
// NOLINTBEGIN(readability-identifier-naming): the members are the save format.
constexpr IntField kIntFields[] = {
    {"id", &Param::id},
    {"level_now", &Param::level_now},
    {"level_limit", &Param::level_limit},
    {"exp_now", &Param::exp_now},
    {"exp_limit", &Param::exp_limit},
    {"money", &Param::money},
    {"stamina_now", &Param::stamina_now},
    {"stamina_limit", &Param::stamina_limit},
    {"stamina_magnification", &Param::stamina_magnification},
    {"cost", &Param::cost},
    {"skill_now", &Param::skill_now},
    {"skill_limit", &Param::skill_limit},
    {"attribute", &Param::attribute},
    {"number1", &Param::number1},
    {"number2", &Param::number2},
    {"number4", &Param::number4},
    {"skll_id1", &Param::skll_id1},
    {"skll_id2", &Param::skll_id2},
};
// NOLINTEND(readability-identifier-naming)

template <class T>
void clampField(const std::string& key, const char* name, T& value, T limit) {
  const T clamped = std::clamp(value, static_cast<T>(-limit), limit);
  if (clamped == value) return;
  const std::string was = std::to_string(value);
  value = clamped;
  std::fprintf(stderr, "warning: saved record %s: %s %s is out of range; using %s\n", key.c_str(),
               name, was.c_str(), std::to_string(clamped).c_str());
}

void clampStored(UserData::DataType t, Param& p, const std::string& key) {
  for (const IntField& f : kIntFields) {
    std::int32_t limit = kIntLimit;
    if (f.member == &Param::money) {
      if (t == UserData::DataType::PLAYER) limit = kGoldLimit;
      if (t == UserData::DataType::BRAVE) limit = kPaymentLimit;
    }
    clampField(key, f.name, p.*f.member, limit);
  }
  clampField(key, "money_magnification", p.money_magnification, kMagnificationLimit);
  clampField(key, "number3", p.number3, static_cast<float>(kIntLimit));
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

  // Only an empty store is a new game. Any stored row means a save exists, whatever state its
  // first Player row is in: starting afresh would overwrite every other row.
  if (store().size() > 0) {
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
    Slot sl = slot(t);
    for (std::size_t i = 0; i < sl.live.size(); ++i) {
      std::string error;
      std::string key = keyOf(i, t);
      if (auto rec = RecordPrefs::getObject(s, key, &error)) {
        sl.live[i] = std::move(*rec);
        clampStored(t, sl.live[i], key);
        continue;
      }
      // Rows the save does not have (the authored table grew) or cannot read come from the
      // authored table, so that every element holds a record.
      if (sl.authored && i < sl.authored->param.size()) sl.live[i] = sl.authored->param[i];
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

void UserData::save(std::initializer_list<DataType> tables) {
  std::set<DataType> writing = unsaved_;
  writing.insert(tables.begin(), tables.end());
  try {
    store().transaction([&] {
      for (DataType t : writing) saveTable(t);
      if (unsavedLeaveTime_) store().setInt(kLeaveTimeKey, *unsavedLeaveTime_);
    });
  } catch (const eng::PrefsError& e) {
    if (!saveFailing_)
      std::fprintf(stderr,
                   "warning: the game could not be saved (%s); playing on, trying again "
                   "at the next save\n",
                   e.what());
    unsaved_ = std::move(writing);
    saveFailing_ = true;
    return;
  }
  if (saveFailing_) std::fprintf(stderr, "saving works again; nothing was lost\n");
  saveFailing_ = false;
  unsaved_.clear();
  unsavedLeaveTime_.reset();
}

void UserData::saveLeaveTime(std::int64_t unixSeconds) {
  unsavedLeaveTime_ = unixSeconds;
  save({});
}

void UserData::setSave() {
  save({DataType::PLAYER, DataType::SUCCUBUS, DataType::BRAVE, DataType::STORY, DataType::SKILL,
        DataType::LVDESIGN, DataType::BONUS});
}

void UserData::setSavePlayer() {
  save({DataType::PLAYER});
}
void UserData::setSaveSuccubus() {
  save({DataType::SUCCUBUS});
}
void UserData::setSaveBrave() {
  save({DataType::BRAVE});
}
void UserData::setSaveStory() {
  save({DataType::STORY});
}
void UserData::setBonus() {
  save({DataType::BONUS});
}

void UserData::onApplicationPause(bool paused) {
  int now = static_cast<int>(runtime().realtimeSinceStartup());
  if (paused)
    backgroundSince_ = now;
  else
    timeInGround = now - backgroundSince_;
  // A phone's system may end the app while it is away: the next start pays that time. Back in
  // the foreground, the resume pays it instead.
  saveLeaveTime(paused ? unixNow() : 0);
}

void UserData::onApplicationQuit() {
  // Ended while away: the time counts from the pause.
  if (!runtime().applicationPaused()) saveLeaveTime(unixNow());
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
  // The stamina and the forgotten moment go in one transaction, so that it is paid once.
  unsavedLeaveTime_ = 0;
  if (away > 0) {
    secondsAwayAtStart = int(std::min<long long>(away, INT_MAX));
    playerrow::addStaminaForTimeAway(away);
    save({DataType::PLAYER});
  } else {
    save({});
  }
}

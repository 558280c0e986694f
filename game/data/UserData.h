#pragma once
// The game-state store: the seven live tables, loaded from the save or, on the very first run,
// taken from the authored tables and saved whole; written back table by table on request.
// Also measures the whole seconds the app spent in the background.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/MasterData.h"

class UserData : public eng::ComponentT<UserData> {
 public:
  enum class DataType { PLAYER, SUCCUBUS, BRAVE, STORY, SKILL, LVDESIGN, BONUS };
  static std::string_view typeName(DataType t);

  static UserData* instance() { return instance_.get(); }

  // The authored tables, set in the scene; read only at start-up.
  std::shared_ptr<const MasterData> masterDataPlayer, masterDataSuccubus, masterDataBrave,
      masterDataStory, masterDataSkill, masterDataLvDesign, masterDataBonus;

  // The live tables: every screen reads and writes these records in place.
  std::vector<MasterData::Param> player, succubus, brave, story, skill, lvDesign, bonus;

  // Whole seconds the app spent in the background during the last pause; 0 until a resume.
  int timeInGround = 0;
  // Whole seconds between the moment the last run paused or quit and this start, already paid
  // in stamina at start-up; the shop floor takes them off its stamina countdown once.
  int secondsAwayAtStart = 0;
  // The store's key of that moment: Unix seconds, 0 once it has been paid.
  static constexpr const char* kLeaveTimeKey = "LeaveTime";

  void startUpUserData();
  void loadAll();
  void setSave();
  void setSavePlayer();
  void setSaveSuccubus();
  void setSaveBrave();
  void setSaveStory();
  void setBonus();
  // Saves these tables together, in one transaction: what one event changes is saved whole or
  // not at all.
  void save(std::initializer_list<DataType> tables);

  // A save that cannot be written (the disk is full) does not stop the game: the tables stay
  // in memory, the ones left unwritten are written with the next save that succeeds, and this
  // stays true until then.
  bool saveFailing() const { return saveFailing_; }

  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  static inline eng::Ref<UserData> instance_;

  // A table's live rows and its authored rows.
  struct Slot {
    std::vector<MasterData::Param>& live;
    const MasterData* authored;
  };
  Slot slot(DataType t);
  eng::PrefsStore& store() const;
  void saveTable(DataType t);
  // Pays the time away since the last run left, once, and forgets the moment.
  void grantTimeAwaySinceLastRun();
  long long unixNow() const;

  // Writes the leave moment with whatever a failed save left unwritten.
  void saveLeaveTime(std::int64_t unixSeconds);

  int backgroundSince_ = 0;
  // Tables, and the leave moment, that a failed save left unwritten.
  std::set<DataType> unsaved_;
  std::optional<std::int64_t> unsavedLeaveTime_;
  bool saveFailing_ = false;
};

#pragma once
// The game-state store: the seven live tables, loaded from the save or, on the very first run,
// taken from the authored tables and saved whole; written back table by table on request.
// Also measures the whole seconds the app spent in the background.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/MasterData.h"

class UserData : public eng::ComponentT<UserData> {
 public:
  enum class DATA_TYPE { PLAYER, SUCCUBUS, BRAVE, STORY, SKILL, LVDESIGN, BONUS };
  static std::string_view TypeName(DATA_TYPE t);

  static UserData* Instance() { return instance.get(); }

  // The authored tables, set in the scene; read only at start-up.
  std::shared_ptr<const MasterData> MasterDataPlayer, MasterDataSuccubus, MasterDataBrave,
      MasterDataStory, MasterDataSkill, MasterDataLvDesign, MasterDataBonus;

  // The live tables: every screen reads and writes these records in place.
  std::vector<MasterData::Param> Player, Succubus, Brave, Story, Skill, LvDesign, Bonus;

  // Whole seconds the app spent in the background during the last pause; 0 until a resume.
  int TimeInGround = 0;

  void StartUpUserData();
  void Getload();
  void SetSave();
  void SetSavePlayer();
  void SetSaveSuccubus();
  void SetSaveBrave();
  void SetSaveStory();
  void SetBonus();

  void onApplicationPause(bool paused) override;

 private:
  static inline eng::Ref<UserData> instance;

  // A table's live rows and its authored rows.
  struct Slot {
    std::vector<MasterData::Param>& live;
    const MasterData* authored;
  };
  Slot slot(DATA_TYPE t);
  eng::PrefsStore& store() const;
  void saveTable(DATA_TYPE t);

  int autGround = 0;
};

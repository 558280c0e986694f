#pragma once
// Shared services: queries over the live tables, number formatting, the dialog templates and
// the hand-over of a story to play between scenes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/MasterData.h"
#include "game/data/SceneType.h"

class CommonFunction : public eng::ComponentT<CommonFunction> {
 public:
  using SceneType = ::SceneType;
  // Story ids of the stages.
  enum class StageName {
    opening = 1,
    stage1 = 2,
    stage2 = 3,
    stage3 = 4,
    stage4 = 5,
    stage5 = 6,
    stage6 = 7,
    stage7 = 8,
    stage8 = 9,
    stage9 = 10,
  };

  static CommonFunction* Instance() { return instance.get(); }

  // Dialog templates that screens clone: [0] the message box, [1] the yes/no box.
  std::vector<eng::ObjectRef> DialogBox;

  // Story hand-over between scenes.
  int AdventureId = 0;
  std::string whereFromAdventureWithIs;
  bool DoNotMove = false;

  void StrtUpCommonFunction();

  // New lists of the live records (not copies) whose `opening` is true, in row order.
  std::vector<MasterData::Param*> OpenedSuccubusData() const;
  std::vector<MasterData::Param*> OpenedAdventurePersonData() const;
  // The opened stage lines; the last one is the current stage (its id and gold target).
  std::vector<MasterData::Param*> OpenedStageData() const;

  // Digits grouped by threes with commas, a leading minus for negatives: 1234567 → "1,234,567".
  static std::string WithComma(long long num);

 private:
  static inline eng::Ref<CommonFunction> instance;
};

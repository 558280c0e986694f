#pragma once
// Shared services: queries over the live tables, number formatting, the dialog templates and
// the hand-over of a story to play between scenes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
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

  static CommonFunction* instance() { return instance_.get(); }

  // Dialog templates that screens clone: [0] the message box, [1] the yes/no box.
  std::vector<eng::ObjectRef> dialogBox;

  // Story hand-over between scenes.
  int adventureId = 0;
  std::string whereFromAdventureWithIs;
  bool doNotMove = false;

  void startUpCommonFunction();

  // --- scene moves; their routines run here, on the kept-alive object, and so outlive the
  // scenes that start them ---
  // Records the story to play; unless the story was started from the shop floor (which loads
  // "adventure" singly itself) it opens "adventure" over the current screen.
  void moveAdventure(int id, eng::Object* loadingObj);
  // Opens scene `move` on top of the current screen: the shop controller goes off, `move`
  // becomes the active scene and the cover's image and text are disabled.
  eng::Routine loadCoroutine(std::string move, eng::ObjectRef loadingObj);
  // A menu screen's back button: unloads it and switches the shop controller on again.
  void buttonRemoveScene(const std::string& currentScene);
  // The end of a story: back to where it was started from.
  void backToButtonFlashback(const std::string& currentScene);

  // New lists of the live records (not copies) whose `opening` is true, in row order.
  std::vector<MasterData::Param*> openedSuccubusData() const;
  std::vector<MasterData::Param*> openedAdventurePersonData() const;
  // The opened stage lines; the last one is the current stage (its id and gold target).
  std::vector<MasterData::Param*> openedStageData() const;

  // Digits grouped by threes with commas, a leading minus for negatives: 1234567 → "1,234,567".
  static std::string withComma(long long num);

 private:
  eng::Routine loadMainGameCoroutine(std::string currentScene);
  eng::Routine loadFlashbackCoroutine(std::string currentScene);
  // Unloads _currentScene and makes `back` the active scene with its "MainCtrl" switched on.
  eng::AsyncOp returnTo(const std::string& currentScene, const std::string& back);

  static inline eng::Ref<CommonFunction> instance_;
};

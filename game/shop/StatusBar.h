#pragma once
// The strip at the top of the shop floor: the gold with its count-up, the stage's gold target,
// the stamina and the time to the next stamina point. Every gold the floor earns is banked
// through SaveMoney.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class StatusBar : public eng::ComponentT<StatusBar> {
 public:
  // The gold the floor counts with (compared with the stage target); set from the save by
  // SetStatus, raised by each payment before SaveMoney banks it.
  int money = 0;
  // Child "UpToStaminaRecovery": written by the shop controller every frame.
  eng::Ref<eng::Label> upToStaminaRecovery;

  void awake() override;
  void onEnable() override;
  void update() override;

  // `allStoryList` is the list of opened stages; its last line holds the gold target.
  void setStatus(const std::vector<MasterData::Param*>& allStoryList);
  // Banks `num` into the Player row and counts the label up (the caller has raised Money).
  void saveMoney(int num);
  // Counts the gold label from the current score to score + addScore over `time` seconds.
  eng::Routine scoreAnimation(float addScore, float time);

 private:
  void findLabels();
  void showMoney(long long value);

  eng::Ref<eng::Label> moneyText_;
  eng::Ref<eng::Label> moneylimitText_;
  eng::Ref<eng::Label> staminaNameText_;
  float score_ = 0;
};

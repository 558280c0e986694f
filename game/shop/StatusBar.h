#pragma once
// The strip at the top of the shop floor: the gold with its count-up, the stage's gold target,
// the stamina and the time to the next stamina point. It only shows them: the shop controller
// owns the floor's gold and the Player row holds the banked total.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"

class StatusBar : public eng::ComponentT<StatusBar> {
 public:
  void awake() override;
  void update() override;

  // Shows `gold` at once and counts on from it: the floor has opened, or its gold changed
  // elsewhere. A count-up under way stops.
  void showGold(long long gold);
  // Counts the label up by `amount` over two seconds, from where the count-ups so far end.
  void countUp(long long amount);
  void showTarget(int gold);
  // The line under the stamina: the seconds to the next point, or that it is full.
  void showRecovery(const std::string& text);

 private:
  void findLabels();
  void showMoney(long long value);
  eng::Routine scoreAnimation(long long from, long long to, float time);

  eng::Ref<eng::Label> moneyText_;
  eng::Ref<eng::Label> moneylimitText_;
  eng::Ref<eng::Label> staminaNameText_;
  eng::Ref<eng::Label> upToStaminaRecovery_;
  // Where the count-ups started so far end.
  long long score_ = 0;
};

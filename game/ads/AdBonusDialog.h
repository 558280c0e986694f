#pragma once
// The ad-bonus dialog on the shop floor: a drop without the stamina for it slides it in. It
// counts the views, shows the bonus the next rewarded video earns and the one after it, and
// its watch button shows the video (or, once every bonus is claimed, gives +1 maximum stamina
// and a full refill at once). The reward refills stamina to the raised maximum, claims the
// bonus and may bring a succubus, whose arrival story then plays.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/MasterData.h"

namespace eng {
class Animator;
class Label;
}  // namespace eng
class ShopFloor;

class AdBonusDialog : public eng::ComponentT<AdBonusDialog> {
 public:
  // Set in the scene.
  eng::Ref<eng::Label> adTimes;
  eng::Ref<eng::Label> bonusText;
  eng::Ref<eng::Label> nextBonusText;
  eng::Ref<eng::Animator> slideAnima;  // "ProfileIn", "ProfileOut"
  // The floor it holds while it is up.
  eng::Ref<ShopFloor> floor;

  MasterData::Param* bonusData = nullptr;
  MasterData::Param* nextBonusData = nullptr;
  bool complete = false;

  // True from "ProfileOut" until the next opening; the floor stays on hold while false.
  bool isClosed = true;

  void initialization();
  void closeSlideOut();
  void advertisingCloseSlideOut();
  void closingFlag() {}

  bool receive(const std::string& message) override;

 private:
  void slideOut();
  eng::Routine holdFloor();
  eng::RoutineHandle holding_;
};

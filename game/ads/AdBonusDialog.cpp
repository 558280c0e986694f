#include "game/ads/AdBonusDialog.h"

#include <algorithm>
#include <iostream>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/data/CommonFunction.h"
#include "game/data/SceneType.h"
#include "game/data/UserData.h"
#include "game/service/ShopFloor.h"

namespace {

const char* const kRefill = "最大スタミナ全回復\n";

void setText(const eng::Ref<eng::Label>& label, std::string text) {
  if (eng::Label* l = label.get()) l->text = std::move(text);
}

// The reward raises the maximum and fills stamina up to it; stamina gained above the maximum
// (time away pays past it) is kept.
void refill(MasterData::Param& player, int raise) {
  player.stamina_limit += raise;
  player.stamina_now = std::max(player.stamina_now, player.stamina_limit);
}

std::string bonusLines(const MasterData::Param& row) {
  return kRefill + row.explain + "\n" + row.profession;
}

MasterData::Param* firstUnclaimed(std::vector<MasterData::Param>& bonus) {
  for (MasterData::Param& row : bonus)
    if (!row.opening) return &row;
  return nullptr;
}

// Claims the bonus the view has earned, and plays the arrival story of the succubus it brings.
// It works on the saved tables alone, so a reward that comes when the dialog has gone is still
// given and saved whole. The row claimed is the first unclaimed one at this moment: the one the
// dialog showed, and never one claimed already.
void giveReward(eng::Runtime& rt) {
  UserData* ud = UserData::instance();
  if (!ud || ud->player.empty()) return;
  MasterData::Param& player = ud->player[0];
  MasterData::Param* bonus = firstUnclaimed(ud->bonus);
  if (!bonus) {
    // Every bonus was claimed meanwhile: the view still earns what the last ones give.
    refill(player, 1);
    ud->setSavePlayer();
    return;
  }
  bonus->opening = true;
  refill(player, bonus->attribute);
  MasterData::Param* succubus = nullptr;
  if (bonus->number1 != 0) {
    if (bonus->number1 >= 1 && std::size_t(bonus->number1) <= ud->succubus.size()) {
      succubus = &ud->succubus[std::size_t(bonus->number1 - 1)];
      succubus->opening = true;
    } else {
      std::cerr << "warning: bonus " << bonus->id << " names succubus " << bonus->number1
                << ", who does not exist; no one joins\n";
    }
  }
  // One event, one transaction: a kill in between must not leave her joined and the bonus
  // unclaimed.
  ud->save({UserData::DataType::SUCCUBUS, UserData::DataType::PLAYER, UserData::DataType::BONUS});
  if (!succubus) return;

  CommonFunction* common = CommonFunction::instance();
  if (!common) return;
  common->whereFromAdventureWithIs = sceneName(SceneType::main_game);
  common->doNotMove = true;
  rt.loadSceneAsync(sceneName(SceneType::adventure), eng::LoadMode::Single);
  common->moveAdventure(int(succubus->number3) + 100, nullptr);
}

}  // namespace

void AdBonusDialog::initialization() {
  UserData* ud = UserData::instance();
  if (!ud) return;
  bonusData = nullptr;
  nextBonusData = nullptr;
  // No rows at all reads as every row claimed.
  if (ud->bonus.empty()) complete = true;
  for (std::size_t i = 0; i < ud->bonus.size(); ++i) {
    MasterData::Param& row = ud->bonus[i];
    if (row.opening) {
      complete = true;
      continue;
    }
    bonusData = &row;
    nextBonusData = i + 1 < ud->bonus.size() ? &ud->bonus[i + 1] : nullptr;
    complete = false;
    break;
  }

  if (!bonusData && complete) {
    setText(adTimes, "いっぱい見ました回");
    setText(bonusText, "最大スタミナ全回復\n最大スタミナ1増加");
  } else if (bonusData) {
    setText(adTimes, std::to_string(bonusData->id) + "回目 BONUS");
    setText(bonusText, bonusLines(*bonusData));
    // The last row has no bonus after it: the line stays empty.
    setText(nextBonusText, nextBonusData ? bonusLines(*nextBonusData) : std::string());
  }
  isClosed = false;
  if (slideAnima) slideAnima->play("ProfileIn");
  if (!holding_.running()) holding_ = startRoutine(holdFloor());
}

void AdBonusDialog::closeSlideOut() {
  slideOut();
}

void AdBonusDialog::advertisingCloseSlideOut() {
  // On its way out (a second tap of a double tap) the dialog gives nothing more.
  if (isClosed) return;
  if (complete) {
    UserData* ud = UserData::instance();
    if (ud && !ud->player.empty()) {
      refill(ud->player[0], 1);
      ud->setSavePlayer();
    }
    slideOut();
    return;
  }
  RewardedVideoAds* ads = RewardedVideoAds::instance();
  if (!ads) return;
  eng::Ref<AdBonusDialog> self(this);
  eng::Runtime* rt = &runtime();
  ads->show([self, rt] {
    giveReward(*rt);
    if (AdBonusDialog* dialog = self.get()) dialog->slideOut();
  });
}

void AdBonusDialog::slideOut() {
  isClosed = true;
  if (slideAnima) slideAnima->play("ProfileOut");
}

eng::Routine AdBonusDialog::holdFloor() {
  // The shop controller clears its hold every frame from its own three dialogs; routines run
  // after every update, so setting it again here keeps the side menu shut behind the dialog.
  while (!isClosed) {
    if (ShopFloor* shop = floor.get()) shop->holdArrivals();
    co_await eng::NextFrame{};
  }
}

bool AdBonusDialog::receive(const std::string& message) {
  if (message == "CloseSlideOut") return closeSlideOut(), true;
  if (message == "ClosingFlag") return closingFlag(), true;
  return false;
}

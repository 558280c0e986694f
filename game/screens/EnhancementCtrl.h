#pragma once
// The enhancement screen: a scrolling grid of the succubi who have joined, the shared detail
// panel of the one last tapped, the level-up behind a yes/no confirmation, the result window,
// and her recollection stories at her two story levels. Opened over the shop floor from the
// side menu; its back button returns there.
//
// Lifecycle: created (awake) it finds its parts and hides the result window; on its first frame
// (start) it plays its music and builds the grid; every frame it shows the scroll hints and
// notices a recollection story that has ended.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/MasterData.h"

class PowerUpUIWindow;
class SuccubusIconData;

class EnhancementCtrl : public eng::ComponentT<EnhancementCtrl> {
 public:
  // The loading cover a recollection starts behind ("Loading"), found at creation.
  eng::ObjectRef loadingObj;

  // The succubus last tapped (a live row of the Succubus table); null until the first tap.
  MasterData::Param* selectingData() const { return selectingData_; }
  void setSelectingData(MasterData::Param* succubus) { selectingData_ = succubus; }

  void awake() override;
  void start() override;
  void update() override;

  // The level-up button: asks to confirm the next level of the selected succubus.
  void buttonEnhancement();
  // The back button: back to the shop floor.
  void buttonRemoveScene();
  // Plays the selected succubus's recollection when her level is one of her story levels.
  void adventureReproducing();

  // The grid's icons, in Succubus-table order.
  const std::vector<eng::Ref<SuccubusIconData>>& icons() const { return selectingIcon_; }

 private:
  void openedSuccubusData();
  void setBottomSlot();
  void arrowHidden();
  void uiUpdate();
  // Pays for the next level of the selected succubus and saves; the changed row, or null when
  // the level cannot be bought.
  MasterData::Param* saveMoneyAndLv();
  void play(int stage);
  void confirmed(bool yes);

  std::vector<MasterData::Param*> openedSuccubusList_;
  std::vector<eng::Ref<SuccubusIconData>> selectingIcon_;
  MasterData::Param* selectingData_ = nullptr;
  eng::Ref<eng::Label> possessionMoney_;
  eng::Ref<eng::ScrollView> scrollRect_;
  eng::ObjectRef headArrow_;
  eng::ObjectRef bottomArrow_;
  eng::ObjectRef powerUpUiObj_;
  eng::Ref<PowerUpUIWindow> powerUpUiScript_;
  // The confirmation on screen: while it is up the level-up button opens no second one, and
  // its first answer is the only one taken.
  eng::ObjectRef confirmDialog_;
  // A recollection has been asked for and its story has not ended yet.
  bool storyPending_ = false;
  bool storySeen_ = false;
  // The back button has been pressed: the screen is on its way out.
  bool leaving_ = false;
};

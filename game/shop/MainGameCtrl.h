#pragma once
// The shop floor's controller: the tables of the current stage, the arrival and stamina timers,
// the dialogs that hold the floor, the stage loop (clear board, stage entry, tutorials, new
// succubi) and the operations the service and the payment use.
//
// Lifecycle: created (awake) once; each activation of "MainCtrl" (onEnable) refreshes the
// floor; the first frame (start) builds the table registries; every frame (update) runs the
// timers; a resume from the background grants the stamina regained meanwhile.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/MasterData.h"

class RosterTabs;
class Customer;
class NewAdventurerDialog;
class NewSuccubusDialog;
class TutorialDialog;
class StatusBar;
class MenuSidebar;

class MainGameCtrl : public eng::ComponentT<MainGameCtrl> {
 public:
  // Arrivals are held back; true while a dialog holds the floor. The side menu refuses to
  // change screens while it is set.
  bool doNotEnterShop = false;
  // Opened succubi (live rows); the roster builds its slots from it.
  std::vector<MasterData::Param*> OpenedSuccubusList;
  // Per table: the table picture whose sprite shows whether it is in service (set in the scene).
  std::vector<eng::Ref<eng::Image>> tableImage;
  // The bottom-tab roster (set in the scene).
  eng::Ref<::RosterTabs> RosterTabs;
  // The skill circle is open.
  bool IsCircleOpening = false;
  // The three dialog objects (set in the scene).
  eng::ObjectRef TutorialDialog;
  eng::ObjectRef DialogNewChara;
  eng::ObjectRef NewSuccubusDialog;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  // The customer sitting at table `num`. `succuObj` is not used.
  Customer* CustomerAcquisition(int num, eng::Object* succuObj);
  // Starts service at table `num`; `succuObj` is that table's drop slot, already holding the
  // dropped succubus. Returns the customer served.
  Customer* CustomerStart(int num, eng::Object* succuObj);
  // Banks a payment: the status bar's gold goes up by `num` and is saved.
  void bankPayment(int num);
  // The clear board's button (and the opening at once): plays the current stage's story.
  void PushNextStageButton();
  // Shows the tutorial chosen by the player's tutorial progress.
  void PlayTutorial();

 private:
  // --- stage loop ---
  void _priceClearCheck();
  void _currentStage();
  void _leaveHoursAddition();
  void newSuccubus();

  // --- floor steps ---
  void _setOpenAlready();
  void _setCustomerInfo();
  void _setSofa();
  void _setShopInitialization();
  void _setTopBar();
  void _stageFrameChange();
  void _hasStopInRestaurantCounter();
  void _customerCounter();
  void _staminaRecoveryCounter();
  void _enterShop();
  int _isStateOfTable();

  // The number of tables in use for the last opened stage.
  int tableCount() const;
  int currentStageId() const;
  bool dialogClosed(const eng::ObjectRef& dialog) const;

  float shopTime = 5;
  int shopTimeReset = 5;
  float staminaTime = 30;
  int staminaTimeReset = 30;
  eng::Ref<StatusBar> statusObj;
  std::vector<MasterData::Param*> openedAdventurePersonList;
  std::vector<eng::ObjectRef> customersObjList;
  eng::ObjectRef customerObj;
  int customerPosX = 0;
  int customerPosY = 395;
  std::vector<eng::ObjectRef> succubusObjList;
  std::vector<eng::ObjectRef> tableObj;
  std::vector<eng::Vec3> tablePosition;
  std::vector<MasterData::Param*> openedStageList;
  eng::ObjectRef loadingObj;
  eng::ObjectRef sideMenu;
  eng::Ref<MenuSidebar> menuSidebar;
  eng::ObjectRef stageClear;
  bool stageClearFlag = false;
  eng::ObjectRef skillCircle;
  eng::ObjectRef MaskWindow;
  int secondsAway = 0;
  eng::Ref<::TutorialDialog> dialogSlidingClassl;
  eng::Ref<NewAdventurerDialog> dialogNewCharaClassl;
  eng::Ref<::NewSuccubusDialog> dialogNewSuccubus;
};

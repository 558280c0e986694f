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
  std::vector<MasterData::Param*> openedSuccubusList;
  // Per table: the table picture whose sprite shows whether it is in service (set in the scene).
  std::vector<eng::Ref<eng::Image>> tableImage;
  // The bottom-tab roster (set in the scene).
  eng::Ref<::RosterTabs> rosterTabs;
  // The skill circle is open.
  bool isCircleOpening = false;
  // The three dialog objects (set in the scene).
  eng::ObjectRef tutorialDialog;
  eng::ObjectRef dialogNewChara;
  eng::ObjectRef newSuccubusDialog;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  // The customer sitting at table `num`. `succuObj` is not used.
  Customer* customerAcquisition(int num, eng::Object* succuObj);
  // Starts service at table `num`; `succuObj` is that table's drop slot, already holding the
  // dropped succubus. Returns the customer served.
  Customer* customerStart(int num, eng::Object* succuObj);
  // Banks a payment: the status bar's gold goes up by `num` and is saved.
  void bankPayment(int num);
  // The clear board's button (and the opening at once): plays the current stage's story.
  void pushNextStageButton();
  // Shows the tutorial chosen by the player's tutorial progress.
  void playTutorial();

 private:
  // --- stage loop ---
  void priceClearCheck();
  void currentStage();
  void leaveHoursAddition();
  void newSuccubus();

  // --- floor steps ---
  void setOpenAlready();
  void setCustomerInfo();
  void setSofa();
  void setShopInitialization();
  void setTopBar();
  void stageFrameChange();
  void hasStopInRestaurantCounter();
  void customerCounter();
  void staminaRecoveryCounter();
  void enterShop();
  int isStateOfTable();

  // The number of tables in use for the last opened stage.
  int tableCount() const;
  int currentStageId() const;
  bool dialogClosed(const eng::ObjectRef& dialog) const;

  float shopTime_ = 5;
  int shopTimeReset_ = 5;
  float staminaTime_ = 30;
  int staminaTimeReset_ = 30;
  eng::Ref<StatusBar> statusObj_;
  std::vector<MasterData::Param*> openedAdventurePersonList_;
  std::vector<eng::ObjectRef> customersObjList_;
  eng::ObjectRef customerObj_;
  int customerPosX_ = 0;
  int customerPosY_ = 395;
  std::vector<eng::ObjectRef> succubusObjList_;
  std::vector<eng::ObjectRef> tableObj_;
  std::vector<eng::Vec3> tablePosition_;
  std::vector<MasterData::Param*> openedStageList_;
  eng::ObjectRef loadingObj_;
  eng::ObjectRef sideMenu_;
  eng::Ref<MenuSidebar> menuSidebar_;
  eng::ObjectRef stageClear_;
  bool stageClearFlag_ = false;
  eng::ObjectRef skillCircle_;
  eng::ObjectRef maskWindow_;
  int secondsAway_ = 0;
  eng::Ref<::TutorialDialog> dialogSlidingClassl_;
  eng::Ref<NewAdventurerDialog> dialogNewCharaClassl_;
  eng::Ref<::NewSuccubusDialog> dialogNewSuccubus_;
};

#pragma once
// The shop floor's controller: the tables of the current stage, the arrival and stamina timers,
// the dialogs that hold the floor, the stage loop (clear board, stage entry, tutorials, new
// succubi) and the operations the service and the payment use.
//
// Lifecycle: created (awake) once; each activation of "MainCtrl" (onEnable) refreshes the
// floor; the first frame (start) sets up the stage's tables; every frame (update) runs the
// timers; a resume from the background grants the stamina regained meanwhile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/MasterData.h"
#include "game/service/ShopFloor.h"
#include "game/shop/Table.h"

class AdBonusDialog;
class DropSlot;
class MenuSidebar;
class NewAdventurerDialog;
class NewSuccubusDialog;
class RosterTabs;
class StatusBar;
class TutorialDialog;

class MainGameCtrl : public eng::ComponentT<MainGameCtrl>, public ShopFloor {
 public:
  // Set in the scene: the roster, the status bar and the dialogs that hold the floor.
  eng::Ref<RosterTabs> rosterTabs;
  eng::Ref<StatusBar> statusBar;
  eng::Ref<TutorialDialog> tutorialDialog;
  eng::Ref<NewAdventurerDialog> newAdventurerDialog;
  eng::Ref<NewSuccubusDialog> newSuccubusDialog;
  eng::Ref<AdBonusDialog> adBonusDialog;
  // The skill circle is open.
  bool isCircleOpening = false;

  // The scene's tables in table-number order, each with its drop slot and its picture; the
  // current stage uses the first tableCount() of them.
  void addTable(DropSlot* slot, eng::Image* picture);
  const std::vector<Table>& tables() const { return tables_; }

  // The gold counted on the floor (compared with the stage target): the Player row's banked
  // total when the floor opened, raised by every payment.
  int gold() const { return gold_; }

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  // ShopFloor
  const MasterData::Param* guestAt(int table) const override;
  const MasterData::Param* startService(int table, MasterData::Param* succubus,
                                        TableBuffs* buffs) override;
  int servingTable(const MasterData::Param* succubus) const override;
  void bankPayment(int amount) override;
  void releaseTable(int table) override;
  void holdArrivals() override { arrivalsHeld_ = true; }
  bool arrivalsHeld() const override { return arrivalsHeld_ || awayHeld_; }
  void holdUntilBack() override { awayHeld_ = true; }
  void offerStamina() override;
  const std::vector<MasterData::Param*>& joinedSuccubi() const override {
    return openedSuccubusList_;
  }
  bool guestPaying(int table) const override;
  bool skillBoardOpen(MasterData::Param* succubus) override;
  void skillCloseBoard() override;
  bool skillUnderWay() const override;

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
  void holdWhileDialogsAreUp();
  void customerCounter();
  void staminaRecoveryCounter();
  void enterShop();
  // A free table of the stage picked at random; -1 when every one is taken.
  int freeTable();
  // The table's picture shows it in service, or free.
  void showInService(Table& table, bool inService);
  // The table numbered `table` among the stage's; null for any other number.
  Table* stageTable(int table);
  const Table* stageTable(int table) const;

  // The number of tables in use for the last opened stage.
  int tableCount() const;
  int currentStageId() const;

  // Arrivals and the side menu are held while true; recomputed every frame from the dialogs.
  bool arrivalsHeld_ = false;
  // Set from the tap that leaves for another screen until the floor shows again.
  bool awayHeld_ = false;
  std::vector<MasterData::Param*> openedSuccubusList_;
  std::vector<Table> tables_;
  // How many of tables_ the stage uses, fixed when the floor opens.
  int stageTables_ = 0;
  int gold_ = 0;
  float shopTime_ = 5;
  int shopTimeReset_ = 5;
  float staminaTime_ = 30;
  int staminaTimeReset_ = 30;
  std::vector<MasterData::Param*> openedAdventurePersonList_;
  eng::ObjectRef customerObj_;
  int customerPosX_ = 0;
  int customerPosY_ = 395;
  std::vector<MasterData::Param*> openedStageList_;
  eng::ObjectRef loadingObj_;
  eng::ObjectRef sideMenu_;
  eng::Ref<MenuSidebar> menuSidebar_;
  eng::ObjectRef stageClear_;
  bool stageClearFlag_ = false;
  eng::ObjectRef skillCircle_;
  eng::ObjectRef maskWindow_;
  // Whole seconds the app spent in the background, taken off the stamina countdown once.
  int secondsAway_ = 0;
};

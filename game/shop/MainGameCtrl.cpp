#include "game/shop/MainGameCtrl.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/navigation/MenuSidebar.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterTabs.h"
#include "game/shop/Customer.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/StatusBar.h"
#include "game/shop/TutorialDialog.h"
#include "game/sound/AudioUtil.h"

namespace {

MasterData::Param& player() {
  return UserData::instance()->player[0];
}

eng::ObjectRef findAndHide(eng::Runtime& rt, const char* name) {
  eng::Object* o = rt.find(name);
  if (o) o->setActive(false);
  return eng::ObjectRef(o);
}

// What entering a stage does: its music, and the tutorial step it advances (only from
// exactly `from`), showing the tutorial when `tutorial` is set.
struct StageEntry {
  int id;
  const char* music;
  int from;
  int to;
  bool tutorial;
};
constexpr StageEntry kStageEntries[] = {
    {2, "STAGE101_BGM", -1, 0, true}, {3, "STAGE102_BGM", 0, 1, true},
    {4, "STAGE103_BGM", 1, 2, true},  {5, "STAGE104_BGM", 2, 3, true},
    {6, "STAGE105_BGM", 3, 4, false}, {7, "STAGE106_BGM", 4, 5, false},
    {8, "STAGE107_BGM", 5, 6, false}, {9, "STAGE108_BGM", 6, 7, true},
    {10, "STAGE109_BGM", 7, 8, true},
};

constexpr int kLastStageId = 10;

// The first object of that name below `o`, at any depth (the board frames its label).
eng::Object* findBelow(eng::Object* o, std::string_view name) {
  for (std::size_t i = 0; i < o->childCount(); ++i) {
    eng::Object* c = o->child(i);
    if (c->name() == name) return c;
    if (eng::Object* hit = findBelow(c, name)) return hit;
  }
  return nullptr;
}

}  // namespace

// --- lifecycle ---

void MainGameCtrl::awake() {
  eng::Runtime& rt = runtime();
  loadingObj_ = rt.find("LoadingCanvas");
  sideMenu_ = rt.find("SideMenu");
  menuSidebar_ = sideMenu_ ? sideMenu_->getComponent<MenuSidebar>() : nullptr;
  stageClear_ = findAndHide(rt, "StageClearBoard");
  skillCircle_ = findAndHide(rt, "SkillCircle");
  maskWindow_ = findAndHide(rt, "MaskWindow");

  dialogSlidingClassl_ =
      tutorialDialog ? tutorialDialog->getComponent<::TutorialDialog>() : nullptr;
  dialogNewCharaClassl_ =
      dialogNewChara ? dialogNewChara->getComponent<NewAdventurerDialog>() : nullptr;
  dialogNewSuccubus_ =
      newSuccubusDialog ? newSuccubusDialog->getComponent<::NewSuccubusDialog>() : nullptr;

  setOpenAlready();
}

void MainGameCtrl::onEnable() {
  setOpenAlready();
  if (loadingObj_)
    if (auto* image = loadingObj_->getComponent<eng::Image>()) image->setEnabled(false);
  currentStage();
  setTopBar();
  leaveHoursAddition();
  stageFrameChange();
}

void MainGameCtrl::start() {
  setCustomerInfo();
  setSofa();
  setShopInitialization();
  setTopBar();
  if (dialogNewCharaClassl_) dialogNewCharaClassl_->isClosed = true;
}

void MainGameCtrl::update() {
  hasStopInRestaurantCounter();
  customerCounter();
  staminaRecoveryCounter();
  priceClearCheck();
  newSuccubus();
  // The tutorial is left out on purpose: it draws its own backdrop.
  if (dialogClosed(newSuccubusDialog) && dialogClosed(dialogNewChara))
    if (maskWindow_) maskWindow_->setActive(false);
}

void MainGameCtrl::onApplicationPause(bool paused) {
  if (paused) return;
  // The store has measured the time away on this same resume (it is resumed first).
  secondsAway_ = UserData::instance()->timeInGround;
  if (secondsAway_ >= staminaTimeReset_) player().stamina_now += secondsAway_ / 30;
}

// --- operations for the service and the payment ---

Customer* MainGameCtrl::customerAcquisition(int num, eng::Object* succuObj) {
  (void)succuObj;
  if (num < 0 || num >= int(customersObjList_.size())) return nullptr;
  eng::Object* customer = customersObjList_[num].get();
  return customer ? customer->getComponent<Customer>() : nullptr;
}

Customer* MainGameCtrl::customerStart(int num, eng::Object* succuObj) {
  if (num < 0 || num >= int(customersObjList_.size())) return nullptr;
  const auto& states = ImageListData::instance()->tableStateList;
  if (num < int(tableImage.size()) && tableImage[num] && states.size() > 1)
    tableImage[num]->sprite = states[1];
  succubusObjList_[num] = succuObj;
  if (rosterTabs) rosterTabs->bottomSlotHidden(succuObj);
  Customer* customer = customerAcquisition(num, succuObj);
  if (customer && succuObj) customer->startHaveBeenServed(succuObj->getComponent<DropSlot>());
  return customer;
}

void MainGameCtrl::bankPayment(int num) {
  if (!statusObj_) return;
  // Saturate rather than wrap: the status bar stops banking past 2,000,000,000 anyway.
  statusObj_->money =
      int(std::clamp<long long>(static_cast<long long>(statusObj_->money) + num, INT_MIN, INT_MAX));
  statusObj_->saveMoney(num);
}

// --- stage loop ---

void MainGameCtrl::priceClearCheck() {
  if (openedStageList_.empty() || !statusObj_) return;
  const MasterData::Param& stage = *openedStageList_.back();
  if (stage.id == kLastStageId) return;
  if (statusObj_->money < stage.money || stageClearFlag_) return;
  stageClearFlag_ = true;
  if (!stageClear_) return;
  stageClear_->setActive(true);
  if (eng::Object* text = findBelow(stageClear_.get(), "StageClearText"))
    if (auto* label = text->getComponent<eng::Label>())
      label->text = std::to_string(statusObj_->money) + "G\n 目標金額達成";
  if (AudioUtil* audio = AudioUtil::instance(runtime())) {
    audio->setSeVolume(float(player().number2));
    audio->play("CLEAR_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  }
}

void MainGameCtrl::pushNextStageButton() {
  openedStageList_ = CommonFunction::instance()->openedStageData();
  if (openedStageList_.empty()) return;
  int id = openedStageList_.back()->id;
  if (id == kLastStageId) return;
  CommonFunction* common = CommonFunction::instance();
  common->whereFromAdventureWithIs = std::string(sceneName(SceneType::main_game));
  common->doNotMove = false;
  runtime().loadSceneAsync(sceneName(SceneType::adventure), eng::LoadMode::Single);
  common->moveAdventure(id, nullptr);
}

void MainGameCtrl::currentStage() {
  openedStageList_ = CommonFunction::instance()->openedStageData();
  int id = currentStageId();
  MasterData::Param& p = player();
  AudioUtil* audio = AudioUtil::instance(runtime());
  if (id == int(CommonFunction::StageName::opening)) {
    pushNextStageButton();
  } else {
    for (const StageEntry& entry : kStageEntries) {
      if (entry.id != id) continue;
      if (audio) audio->play(entry.music, AudioUtil::AudioType::BGM, nullptr, false, true);
      if (p.stamina_magnification == entry.from) {
        p.stamina_magnification = entry.to;
        if (entry.tutorial) playTutorial();
      }
    }
  }
  if (audio) audio->setBgmVolume(float(p.number1));
  UserData::instance()->setSavePlayer();
}

void MainGameCtrl::playTutorial() {
  if (tutorialDialog) tutorialDialog->setActive(true);
  doNotEnterShop = true;
  if (dialogSlidingClassl_) dialogSlidingClassl_->dialogInitializing();
}

void MainGameCtrl::leaveHoursAddition() {
  long long e = 0;
  int a = 0;
  if (menuSidebar_ && menuSidebar_->hoursSaveNow != menuSidebar_->hoursSaveMinValue) {
    e = eng::wholeSecondsBetween(menuSidebar_->hoursSaveNow, runtime().now());
    if (e >= 1) {
      int n = 0;
      while (e > 0) {
        e -= 30;
        ++n;
      }
      a = n - 1;
    }
  }
  staminaTime_ = float(30 + e);
  MasterData::Param& p = player();
  if (p.stamina_now < p.stamina_limit) {
    p.stamina_now += a;
  } else {
    p.stamina_now = p.stamina_limit;
    staminaTime_ = 30;
  }
  UserData::instance()->setSavePlayer();
}

void MainGameCtrl::newSuccubus() {
  for (MasterData::Param* s : openedSuccubusList) {
    if (s->new_opening) continue;
    if (!dialogClosed(newSuccubusDialog) || !dialogClosed(tutorialDialog)) continue;
    doNotEnterShop = true;
    if (dialogNewSuccubus_) dialogNewSuccubus_->initialization(*s);
    s->new_opening = true;
    UserData::instance()->setSaveSuccubus();
  }
}

// --- floor steps ---

void MainGameCtrl::setOpenAlready() {
  CommonFunction* common = CommonFunction::instance();
  openedAdventurePersonList_ = common->openedAdventurePersonData();
  openedSuccubusList = common->openedSuccubusData();
  openedStageList_ = common->openedStageData();
}

void MainGameCtrl::setCustomerInfo() {
  shopTimeReset_ = int(shopTime_);
  customerObj_ = runtime().find("CustomerIcon");
  if (customerObj_) customerObj_->setActive(false);
}

void MainGameCtrl::setSofa() {
  eng::Object* chairs = object()->find("MainField/ChairList");
  if (!chairs) return;
  int n = tableCount();
  for (int i = 0; i < int(chairs->childCount()); ++i) chairs->child(i)->setActive(i < n);
}

void MainGameCtrl::setShopInitialization() {
  eng::Object* slots = object()->find("MainField/DropSlot");
  if (!slots) return;
  int n = std::min(tableCount(), int(slots->childCount()));
  for (int i = 0; i < n; ++i) {
    eng::Object* slot = slots->child(i);
    tableObj_.emplace_back(slot);
    tablePosition_.push_back(slot->localPosition());
    customersObjList_.emplace_back();
    succubusObjList_.emplace_back();
    if (auto* drop = slot->getComponent<DropSlot>()) drop->tableNum = i;
    slot->setActive(false);
  }
}

void MainGameCtrl::setTopBar() {
  eng::Object* bar = runtime().find("TopField/StatusBar");
  statusObj_ = bar ? bar->getComponent<StatusBar>() : nullptr;
  if (statusObj_) statusObj_->setStatus(openedStageList_);
}

void MainGameCtrl::stageFrameChange() {
  int id = currentStageId();
  if (id == int(CommonFunction::StageName::opening)) return;
  eng::Object* field = object()->find("MainField");
  auto* image = field ? field->getComponent<eng::Image>() : nullptr;
  if (!image) return;
  const auto& list = ImageListData::instance()->shopBackgroundImageList;
  int index = id - 2;
  if (index < 0 || index >= int(list.size())) {
    std::cerr << "shop floor: no background picture for stage id " << id
              << "; keeping the current one\n";
    return;
  }
  image->sprite = list[index];
}

void MainGameCtrl::hasStopInRestaurantCounter() {
  if (dialogClosed(tutorialDialog) && dialogClosed(dialogNewChara) &&
      dialogClosed(newSuccubusDialog)) {
    doNotEnterShop = false;
  } else if (maskWindow_) {
    maskWindow_->setActive(true);
  }
}

void MainGameCtrl::customerCounter() {
  if (doNotEnterShop) return;
  shopTime_ -= runtime().time().deltaTime;
  if (int(shopTime_) <= 0) {
    enterShop();
    shopTime_ = float(shopTimeReset_);
  }
}

void MainGameCtrl::staminaRecoveryCounter() {
  MasterData::Param& p = player();
  eng::Label* label = statusObj_ ? statusObj_->upToStaminaRecovery.get() : nullptr;
  if (p.stamina_now >= p.stamina_limit) {
    if (label) label->text = "スタミナMAX";
    return;
  }
  staminaTime_ = (staminaTime_ - runtime().time().deltaTime) - float(secondsAway_);
  secondsAway_ = 0;
  if (label) label->text = "回復まで" + std::to_string(int(staminaTime_)) + "秒";
  if (int(staminaTime_) <= 0) {
    p.stamina_now += 1;
    UserData::instance()->setSavePlayer();
    staminaTime_ = float(staminaTimeReset_);
  }
}

void MainGameCtrl::enterShop() {
  eng::Object* container = object()->find("MainField/Customer");
  if (!customerObj_ || !container) return;
  eng::Runtime& rt = runtime();
  eng::Object* clone = rt.instantiate(*customerObj_, container, false);

  int table = isStateOfTable();
  // No arrival without a free table, nor without an adventurer who may come.
  if (table < 0 || openedAdventurePersonList_.empty()) {
    clone->destroy();
    return;
  }

  eng::Vec3 here = object()->worldPosition();
  clone->setWorldPosition({here.x + float(customerPosX_), here.y + float(customerPosY_), 0});

  int pick = rt.random().range(0, int(openedAdventurePersonList_.size()));
  MasterData::Param* row = openedAdventurePersonList_[pick];
  if (!row->new_opening) {
    if (dialogNewCharaClassl_) dialogNewCharaClassl_->newCharacterInitialization(*row);
    doNotEnterShop = true;
    row->new_opening = true;
    UserData::instance()->setSaveBrave();
  }

  auto* customer = clone->getComponent<Customer>();
  if (rt.random().range(0, 100) >= 75 && customer) customer->isSkillHolder = true;
  if (customer) customer->setGuestInitial(row);

  customersObjList_[table] = clone;
  clone->setActive(true);
  if (customer) {
    customer->tableNum = table;
    customer->moveCustomer(tablePosition_[table], tableObj_[table].get());
  }
}

int MainGameCtrl::isStateOfTable() {
  int n = int(customersObjList_.size());
  bool anyFree = std::any_of(customersObjList_.begin(), customersObjList_.end(),
                             [](const eng::ObjectRef& c) { return !c; });
  if (!anyFree) return -1;
  for (;;) {
    int r = runtime().random().range(0, n);
    if (!customersObjList_[r]) return r;
  }
}

// --- helpers ---

int MainGameCtrl::currentStageId() const {
  return openedStageList_.empty() ? 0 : openedStageList_.back()->id;
}

int MainGameCtrl::tableCount() const {
  switch (currentStageId()) {
    case 1:
      return 3;
    case 2:
      return 4;
    case 3:
      return 5;
    case 4:
      return 6;
    default:
      return 7;
  }
}

bool MainGameCtrl::dialogClosed(const eng::ObjectRef& dialog) const {
  if (!dialog) return true;
  if (auto* d = dialog->getComponent<::TutorialDialog>()) return d->isClosed;
  if (auto* d = dialog->getComponent<NewAdventurerDialog>()) return d->isClosed;
  if (auto* d = dialog->getComponent<::NewSuccubusDialog>()) return d->isClosed;
  return true;
}

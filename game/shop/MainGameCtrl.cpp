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
  return UserData::Instance()->Player[0];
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
  loadingObj = rt.find("LoadingCanvas");
  sideMenu = rt.find("SideMenu");
  menuSidebar = sideMenu ? sideMenu->getComponent<MenuSidebar>() : nullptr;
  stageClear = findAndHide(rt, "StageClearBoard");
  skillCircle = findAndHide(rt, "SkillCircle");
  MaskWindow = findAndHide(rt, "MaskWindow");

  dialogSlidingClassl = TutorialDialog ? TutorialDialog->getComponent<::TutorialDialog>() : nullptr;
  dialogNewCharaClassl =
      DialogNewChara ? DialogNewChara->getComponent<NewAdventurerDialog>() : nullptr;
  dialogNewSuccubus =
      NewSuccubusDialog ? NewSuccubusDialog->getComponent<::NewSuccubusDialog>() : nullptr;

  _setOpenAlready();
}

void MainGameCtrl::onEnable() {
  _setOpenAlready();
  if (loadingObj)
    if (auto* image = loadingObj->getComponent<eng::Image>()) image->setEnabled(false);
  _currentStage();
  _setTopBar();
  _leaveHoursAddition();
  _stageFrameChange();
}

void MainGameCtrl::start() {
  _setCustomerInfo();
  _setSofa();
  _setShopInitialization();
  _setTopBar();
  if (dialogNewCharaClassl) dialogNewCharaClassl->IsClosed = true;
}

void MainGameCtrl::update() {
  _hasStopInRestaurantCounter();
  _customerCounter();
  _staminaRecoveryCounter();
  _priceClearCheck();
  newSuccubus();
  // The tutorial is left out on purpose: it draws its own backdrop.
  if (dialogClosed(NewSuccubusDialog) && dialogClosed(DialogNewChara))
    if (MaskWindow) MaskWindow->setActive(false);
}

void MainGameCtrl::onApplicationPause(bool paused) {
  if (paused) return;
  // The store has measured the time away on this same resume (it is resumed first).
  secondsAway = UserData::Instance()->TimeInGround;
  if (secondsAway >= staminaTimeReset) player().stamina_now += secondsAway / 30;
}

// --- operations for the service and the payment ---

Customer* MainGameCtrl::CustomerAcquisition(int num, eng::Object* succuObj) {
  (void)succuObj;
  if (num < 0 || num >= int(customersObjList.size())) return nullptr;
  eng::Object* customer = customersObjList[num].get();
  return customer ? customer->getComponent<Customer>() : nullptr;
}

Customer* MainGameCtrl::CustomerStart(int num, eng::Object* succuObj) {
  if (num < 0 || num >= int(customersObjList.size())) return nullptr;
  const auto& states = ImageListData::Instance()->TableStateList;
  if (num < int(tableImage.size()) && tableImage[num] && states.size() > 1)
    tableImage[num]->sprite = states[1];
  succubusObjList[num] = succuObj;
  if (RosterTabs) RosterTabs->BottomSlotHidden(succuObj);
  Customer* customer = CustomerAcquisition(num, succuObj);
  if (customer && succuObj) customer->StartHaveBeenServed(succuObj->getComponent<DropSlot>());
  return customer;
}

void MainGameCtrl::bankPayment(int num) {
  if (!statusObj) return;
  // Saturate rather than wrap: the status bar stops banking past 2,000,000,000 anyway.
  statusObj->Money =
      int(std::clamp<long long>(static_cast<long long>(statusObj->Money) + num, INT_MIN, INT_MAX));
  statusObj->SaveMoney(num);
}

// --- stage loop ---

void MainGameCtrl::_priceClearCheck() {
  if (openedStageList.empty() || !statusObj) return;
  const MasterData::Param& stage = *openedStageList.back();
  if (stage.id == kLastStageId) return;
  if (statusObj->Money < stage.money || stageClearFlag) return;
  stageClearFlag = true;
  if (!stageClear) return;
  stageClear->setActive(true);
  if (eng::Object* text = findBelow(stageClear.get(), "StageClearText"))
    if (auto* label = text->getComponent<eng::Label>())
      label->text = std::to_string(statusObj->Money) + "G\n 目標金額達成";
  if (AudioUtil* audio = AudioUtil::Instance(runtime())) {
    audio->SetSeVolume(float(player().number2));
    audio->Play("CLEAR_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  }
}

void MainGameCtrl::PushNextStageButton() {
  openedStageList = CommonFunction::Instance()->OpenedStageData();
  if (openedStageList.empty()) return;
  int id = openedStageList.back()->id;
  if (id == kLastStageId) return;
  CommonFunction* common = CommonFunction::Instance();
  common->whereFromAdventureWithIs = std::string(SceneName(SceneType::main_game));
  common->DoNotMove = false;
  runtime().loadSceneAsync(SceneName(SceneType::adventure), eng::LoadMode::Single);
  common->MoveAdventure(id, nullptr);
}

void MainGameCtrl::_currentStage() {
  openedStageList = CommonFunction::Instance()->OpenedStageData();
  int id = currentStageId();
  MasterData::Param& p = player();
  AudioUtil* audio = AudioUtil::Instance(runtime());
  if (id == int(CommonFunction::StageName::opening)) {
    PushNextStageButton();
  } else {
    for (const StageEntry& entry : kStageEntries) {
      if (entry.id != id) continue;
      if (audio) audio->Play(entry.music, AudioUtil::AudioType::BGM, nullptr, false, true);
      if (p.stamina_magnification == entry.from) {
        p.stamina_magnification = entry.to;
        if (entry.tutorial) PlayTutorial();
      }
    }
  }
  if (audio) audio->SetBgmVolume(float(p.number1));
  UserData::Instance()->SetSavePlayer();
}

void MainGameCtrl::PlayTutorial() {
  if (TutorialDialog) TutorialDialog->setActive(true);
  doNotEnterShop = true;
  if (dialogSlidingClassl) dialogSlidingClassl->DialogInitializing();
}

void MainGameCtrl::_leaveHoursAddition() {
  long long e = 0;
  int a = 0;
  if (menuSidebar && menuSidebar->HoursSaveNow != menuSidebar->HoursSaveMinValue) {
    e = eng::wholeSecondsBetween(menuSidebar->HoursSaveNow, runtime().now());
    if (e >= 1) {
      int n = 0;
      while (e > 0) {
        e -= 30;
        ++n;
      }
      a = n - 1;
    }
  }
  staminaTime = float(30 + e);
  MasterData::Param& p = player();
  if (p.stamina_now < p.stamina_limit) {
    p.stamina_now += a;
  } else {
    p.stamina_now = p.stamina_limit;
    staminaTime = 30;
  }
  UserData::Instance()->SetSavePlayer();
}

void MainGameCtrl::newSuccubus() {
  for (MasterData::Param* s : OpenedSuccubusList) {
    if (s->new_opening) continue;
    if (!dialogClosed(NewSuccubusDialog) || !dialogClosed(TutorialDialog)) continue;
    doNotEnterShop = true;
    if (dialogNewSuccubus) dialogNewSuccubus->Initialization(*s);
    s->new_opening = true;
    UserData::Instance()->SetSaveSuccubus();
  }
}

// --- floor steps ---

void MainGameCtrl::_setOpenAlready() {
  CommonFunction* common = CommonFunction::Instance();
  openedAdventurePersonList = common->OpenedAdventurePersonData();
  OpenedSuccubusList = common->OpenedSuccubusData();
  openedStageList = common->OpenedStageData();
}

void MainGameCtrl::_setCustomerInfo() {
  shopTimeReset = int(shopTime);
  customerObj = runtime().find("CustomerIcon");
  if (customerObj) customerObj->setActive(false);
}

void MainGameCtrl::_setSofa() {
  eng::Object* chairs = object()->find("MainField/ChairList");
  if (!chairs) return;
  int n = tableCount();
  for (int i = 0; i < int(chairs->childCount()); ++i) chairs->child(i)->setActive(i < n);
}

void MainGameCtrl::_setShopInitialization() {
  eng::Object* slots = object()->find("MainField/DropSlot");
  if (!slots) return;
  int n = std::min(tableCount(), int(slots->childCount()));
  for (int i = 0; i < n; ++i) {
    eng::Object* slot = slots->child(i);
    tableObj.emplace_back(slot);
    tablePosition.push_back(slot->localPosition());
    customersObjList.emplace_back();
    succubusObjList.emplace_back();
    if (auto* drop = slot->getComponent<DropSlot>()) drop->TableNum = i;
    slot->setActive(false);
  }
}

void MainGameCtrl::_setTopBar() {
  eng::Object* bar = runtime().find("TopField/StatusBar");
  statusObj = bar ? bar->getComponent<StatusBar>() : nullptr;
  if (statusObj) statusObj->SetStatus(openedStageList);
}

void MainGameCtrl::_stageFrameChange() {
  int id = currentStageId();
  if (id == int(CommonFunction::StageName::opening)) return;
  eng::Object* field = object()->find("MainField");
  auto* image = field ? field->getComponent<eng::Image>() : nullptr;
  if (!image) return;
  const auto& list = ImageListData::Instance()->ShopBackgroundImageList;
  int index = id - 2;
  if (index < 0 || index >= int(list.size())) {
    std::cerr << "shop floor: no background picture for stage id " << id
              << "; keeping the current one\n";
    return;
  }
  image->sprite = list[index];
}

void MainGameCtrl::_hasStopInRestaurantCounter() {
  if (dialogClosed(TutorialDialog) && dialogClosed(DialogNewChara) &&
      dialogClosed(NewSuccubusDialog)) {
    doNotEnterShop = false;
  } else if (MaskWindow) {
    MaskWindow->setActive(true);
  }
}

void MainGameCtrl::_customerCounter() {
  if (doNotEnterShop) return;
  shopTime -= runtime().time().deltaTime;
  if (int(shopTime) <= 0) {
    _enterShop();
    shopTime = float(shopTimeReset);
  }
}

void MainGameCtrl::_staminaRecoveryCounter() {
  MasterData::Param& p = player();
  eng::Label* label = statusObj ? statusObj->UpToStaminaRecovery.get() : nullptr;
  if (p.stamina_now >= p.stamina_limit) {
    if (label) label->text = "スタミナMAX";
    return;
  }
  staminaTime = (staminaTime - runtime().time().deltaTime) - float(secondsAway);
  secondsAway = 0;
  if (label) label->text = "回復まで" + std::to_string(int(staminaTime)) + "秒";
  if (int(staminaTime) <= 0) {
    p.stamina_now += 1;
    UserData::Instance()->SetSavePlayer();
    staminaTime = float(staminaTimeReset);
  }
}

void MainGameCtrl::_enterShop() {
  eng::Object* container = object()->find("MainField/Customer");
  if (!customerObj || !container) return;
  eng::Runtime& rt = runtime();
  eng::Object* clone = rt.instantiate(*customerObj, container, false);

  int table = _isStateOfTable();
  // No arrival without a free table, nor without an adventurer who may come.
  if (table < 0 || openedAdventurePersonList.empty()) {
    clone->destroy();
    return;
  }

  eng::Vec3 here = object()->worldPosition();
  clone->setWorldPosition({here.x + float(customerPosX), here.y + float(customerPosY), 0});

  int pick = rt.random().range(0, int(openedAdventurePersonList.size()));
  MasterData::Param* row = openedAdventurePersonList[pick];
  if (!row->new_opening) {
    if (dialogNewCharaClassl) dialogNewCharaClassl->NewCharacterInitialization(*row);
    doNotEnterShop = true;
    row->new_opening = true;
    UserData::Instance()->SetSaveBrave();
  }

  auto* customer = clone->getComponent<Customer>();
  if (rt.random().range(0, 100) >= 75 && customer) customer->IsSkillHolder = true;
  if (customer) customer->SetGuestInitial(row);

  customersObjList[table] = clone;
  clone->setActive(true);
  if (customer) {
    customer->TableNum = table;
    customer->MoveCustomer(tablePosition[table], tableObj[table].get());
  }
}

int MainGameCtrl::_isStateOfTable() {
  int n = int(customersObjList.size());
  bool anyFree = std::any_of(customersObjList.begin(), customersObjList.end(),
                             [](const eng::ObjectRef& c) { return !c; });
  if (!anyFree) return -1;
  for (;;) {
    int r = runtime().random().range(0, n);
    if (!customersObjList[r]) return r;
  }
}

// --- helpers ---

int MainGameCtrl::currentStageId() const {
  return openedStageList.empty() ? 0 : openedStageList.back()->id;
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
  if (auto* d = dialog->getComponent<::TutorialDialog>()) return d->IsClosed;
  if (auto* d = dialog->getComponent<NewAdventurerDialog>()) return d->IsClosed;
  if (auto* d = dialog->getComponent<::NewSuccubusDialog>()) return d->IsClosed;
  return true;
}

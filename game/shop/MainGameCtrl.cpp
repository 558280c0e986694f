/*
 * Runs the shop floor while it is open: guests arrive, stamina recovers, payments are banked and
 * the stage target is watched. Enabling the floor rereads the opened rows, starts the stage's
 * music or story and takes the gold from the player row; the first frame then fixes how many
 * tables are used. After that, update settles the dialog hold before it runs the arrival timer, so
 * a guest cannot come in behind an open dialog. Services and payments reach the tables by number
 * through stageTable, and changes to the live rows are saved through UserData.
 */
#include "game/shop/MainGameCtrl.h"
#include "game/names/MainGameNames.h"
#include "game/names/StartupNames.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/navigation/MenuSidebar.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/SkillCircle.h"
#include "game/shop/Customer.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/StatusBar.h"
#include "game/shop/TutorialDialog.h"
#include "game/sound/AudioUtil.h"

namespace {

// Live row 0, so writes here change the stored player directly; setSavePlayer still has to follow
// for them to be kept. The row must already exist.
MasterData::Param& player() {
  return UserData::instance()->player[0];
}

// Gives a null reference when the object is not in the scene, which is why the users of the result
// test it first.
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
// Each `from` equals the `to` of the entry before it, so the step moves up one stage at a time. A
// player at step 0 who enters stage 3 goes to 1; entering stage 3 again finds 1, not 0, and only
// the music starts.
constexpr StageEntry kStageEntries[] = {
    {2, "STAGE101_BGM", -1, 0, true}, {3, "STAGE102_BGM", 0, 1, true},
    {4, "STAGE103_BGM", 1, 2, true},  {5, "STAGE104_BGM", 2, 3, true},
    {6, "STAGE105_BGM", 3, 4, false}, {7, "STAGE106_BGM", 4, 5, false},
    {8, "STAGE107_BGM", 5, 6, false}, {9, "STAGE108_BGM", 6, 7, true},
    {10, "STAGE109_BGM", 7, 8, true},
};

constexpr int kLastStageId = 10;

// A dialog that is not there counts as closed.
template <class Dialog>
bool closed(const eng::Ref<Dialog>& dialog) {
  return !dialog || dialog->isClosed;
}

// The first object of that name below `o`, at any depth (the board frames its label).
eng::Object* findBelow(eng::Object* o, std::string_view name) {
  // Depth first: a child is compared before its own children are searched, and `o` itself is never
  // a match. `o` must not be null.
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
  loadingObj_ = rt.find(names::startup::kLoadingCanvas);
  sideMenu_ = rt.find(names::main_game::kSideMenu);
  menuSidebar_ = sideMenu_ ? sideMenu_->getComponent<MenuSidebar>() : nullptr;
  stageClear_ = findAndHide(rt, names::main_game::kStageClearBoard);
  skillCircle_ = findAndHide(rt, names::main_game::kSkillCircle);
  maskWindow_ = findAndHide(rt, names::main_game::kMaskWindow);
  // The time away since the last run, paid at start-up, also runs the countdown down once.
  if (UserData* ud = UserData::instance()) secondsAway_ = std::exchange(ud->secondsAwayAtStart, 0);
  setOpenAlready();
}

// This is the only place that lifts the hold set by holdUntilBack. The stage list is refreshed
// before currentStage, setTopBar and stageFrameChange, which all read its last entry.
void MainGameCtrl::onEnable() {
  awayHeld_ = false;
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
  // The dialog's flag starts out false, which counts as open; left so, it would keep the mask up
  // and stop holdWhileDialogsAreUp from releasing the arrivals.
  if (newAdventurerDialog) newAdventurerDialog->isClosed = true;
}

void MainGameCtrl::update() {
  holdWhileDialogsAreUp();
  customerCounter();
  staminaRecoveryCounter();
  priceClearCheck();
  newSuccubus();
  // The tutorial is left out on purpose: it draws its own backdrop.
  if (closed(newSuccubusDialog) && closed(newAdventurerDialog))
    if (maskWindow_) maskWindow_->setActive(false);
}

void MainGameCtrl::onApplicationPause(bool paused) {
  if (paused) return;
  // The store has measured the time away on this same resume (it is resumed first).
  secondsAway_ = UserData::instance()->timeInGround;
  playerrow::addStaminaForTimeAway(secondsAway_);
  // Saved at once: the store has forgotten the time away, and the app may be ended any time.
  UserData::instance()->setSavePlayer();
}

// --- the floor's operations ---

void MainGameCtrl::addTable(DropSlot* slot, eng::Image* picture) {
  Table table;
  table.slot = slot;
  table.picture = picture;
  tables_.push_back(std::move(table));
}

// Range check shared by the operations that take a table number. stageTables_ is 0 until start has
// run, so every number gives null before then, as does the -1 that servingTable returns for no
// match. It never exceeds tables_.size(), so the index is valid.
Table* MainGameCtrl::stageTable(int table) {
  return table >= 0 && table < stageTables_ ? &tables_[std::size_t(table)] : nullptr;
}

const Table* MainGameCtrl::stageTable(int table) const {
  return table >= 0 && table < stageTables_ ? &tables_[std::size_t(table)] : nullptr;
}

const MasterData::Param* MainGameCtrl::guestAt(int table) const {
  const Table* t = stageTable(table);
  return t && t->customer ? t->customer->customerParam : nullptr;
}

const MasterData::Param* MainGameCtrl::startService(int table, MasterData::Param* succubus,
                                                    TableBuffs* buffs) {
  Table* t = stageTable(table);
  if (!t) return nullptr;
  // Picture, server and roster slot change before the guest is looked up. A table without a guest
  // therefore also returns null, but not untouched; null alone does not mean that nothing
  // happened.
  showInService(*t, true);
  t->server = succubus;
  if (rosterTabs) rosterTabs->bottomSlotHidden(succubus);
  Customer* customer = t->customer.get();
  if (!customer) return nullptr;
  customer->startHaveBeenServed(succubus, buffs);
  return customer->customerParam;
}

int MainGameCtrl::servingTable(const MasterData::Param* succubus) const {
  // The null test matters because free tables hold a null server: without it, asking for null
  // would match the first free table.
  for (int i = 0; i < stageTables_; ++i)
    if (succubus && tables_[std::size_t(i)].server == succubus) return i;
  return -1;
}

void MainGameCtrl::bankPayment(int amount) {
  // Saturate rather than wrap; past 2,000,000,000 the floor stops banking.
  gold_ = int(std::clamp<long long>(static_cast<long long>(gold_) + amount, INT_MIN, INT_MAX));
  // Exactly 2,000,000,000 is still banked. With gold_ at 1,999,999,990, a payment of 11 gives
  // 2,000,000,001 and returns here: neither the player row nor the status bar gets it, while gold_
  // stays raised until setTopBar rereads the row.
  if (gold_ >= 2000000001) return;
  if (statusBar) statusBar->countUp(amount);
  player().money += amount;
  UserData::instance()->setSavePlayer();
}

void MainGameCtrl::releaseTable(int table) {
  Table* t = stageTable(table);
  if (!t) return;
  showInService(*t, false);
  // Has to come before the server is cleared, since the roster finds the slot to reopen by that
  // row. The customer reference is not touched here, and freeTable goes by that reference, not by
  // the server.
  if (rosterTabs) rosterTabs->bottomSlotOpen(t->server);
  t->server = nullptr;
  if (t->slot) t->slot->destroyParamData();
}

void MainGameCtrl::offerStamina() {
  if (adBonusDialog) adBonusDialog->initialization();
}

bool MainGameCtrl::guestPaying(int table) const {
  const Table* t = stageTable(table);
  return t && t->customer && t->customer->paymentFlag;
}

// --- the skill circle ---

bool MainGameCtrl::skillBoardOpen(MasterData::Param* succubus) {
  // False tells the caller that a circle is already open and that its succubus was not taken;
  // skillCloseBoard must run before another can open.
  if (isCircleOpening) return false;
  isCircleOpening = true;
  if (skillCircle_) {
    skillCircle_->setActive(true);
    if (auto* circle = skillCircle_->getComponent<SkillCircle>()) circle->initializeSkill(succubus);
  }
  // The per-frame step takes the mask down again unless an arrival dialog holds it; the circle
  // draws its own backdrop.
  if (maskWindow_) maskWindow_->setActive(true);
  return true;
}

void MainGameCtrl::skillCloseBoard() {
  isCircleOpening = false;
  if (skillCircle_) skillCircle_->setActive(false);
  if (maskWindow_) maskWindow_->setActive(false);
}

bool MainGameCtrl::skillUnderWay() const {
  if (isCircleOpening) return true;
  // Looks through all the scene's tables, not just those of the stage. A roulette still showing
  // counts even after the circle itself has been closed.
  return std::any_of(tables_.begin(), tables_.end(), [](const Table& t) {
    const CommonSkills* skills = t.slot ? t.slot->object()->getComponent<CommonSkills>() : nullptr;
    return skills && skills->rouletteShowing();
  });
}

// --- stage loop ---

void MainGameCtrl::priceClearCheck() {
  // Runs every frame, but stageClearFlag_ lets the board and its sound through once; nothing here
  // resets it. The last stage has no clear board, whatever the gold.
  if (openedStageList_.empty() || !statusBar) return;
  const MasterData::Param& stage = *openedStageList_.back();
  if (stage.id == kLastStageId) return;
  if (gold_ < stage.money || stageClearFlag_) return;
  stageClearFlag_ = true;
  if (!stageClear_) return;
  stageClear_->setActive(true);
  if (eng::Object* text = findBelow(stageClear_.get(), names::main_game::kStageClearText))
    if (auto* label = text->getComponent<eng::Label>())
      label->text = std::to_string(gold_) + "G\n 目標金額達成";
  if (AudioUtil* audio = AudioUtil::instance(runtime())) {
    audio->setSeVolume(float(playerrow::effectsAttenuation()));
    audio->play("CLEAR_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  }
}

void MainGameCtrl::pushNextStageButton() {
  // Reread because the button can be pressed long after the list was taken. The story played is
  // that of the last opened stage, and the last stage has none to go on to.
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
  AudioUtil* audio = AudioUtil::instance(runtime());
  if (id == int(CommonFunction::StageName::opening)) {
    pushNextStageButton();
  } else {
    // An id without an entry, such as the 0 of an empty stage list, starts no music and leaves the
    // tutorial step alone.
    for (const StageEntry& entry : kStageEntries) {
      if (entry.id != id) continue;
      if (audio) audio->play(entry.music, AudioUtil::AudioType::BGM, nullptr, false, true);
      if (playerrow::tutorialStep() == entry.from) {
        // The step is written before the tutorial opens, because the tutorial shown is chosen by
        // the player's progress.
        playerrow::setTutorialStep(entry.to);
        if (entry.tutorial) playTutorial();
      }
    }
  }
  if (audio) audio->setBgmVolume(float(playerrow::musicAttenuation()));
  UserData::instance()->setSavePlayer();
}

void MainGameCtrl::playTutorial() {
  if (tutorialDialog) tutorialDialog->object()->setActive(true);
  // Holds the arrivals at once, without waiting for the next frame. The first update that finds
  // all three dialogs closed releases them.
  arrivalsHeld_ = true;
  if (tutorialDialog) tutorialDialog->dialogInitializing();
}

void MainGameCtrl::leaveHoursAddition() {
  long long e = 0;
  int a = 0;
  // With no saved time, both e and a stay 0: no stamina is added and the countdown starts at 30.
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
  // Only the hold for leaving the floor blocks newcomers; arrivalsHeld_ does not.
  if (awayHeld_) return;
  for (MasterData::Param* s : openedSuccubusList_) {
    if (s->new_opening) continue;
    // Opening the dialog clears its isClosed, so the other newcomers in this loop are skipped and
    // keep new_opening false. A later frame announces them one by one, after each close.
    if (!closed(newSuccubusDialog) || !closed(tutorialDialog)) continue;
    arrivalsHeld_ = true;
    if (newSuccubusDialog) newSuccubusDialog->initialization(*s);
    s->new_opening = true;
    UserData::instance()->setSaveSuccubus();
  }
}

// --- floor steps ---

void MainGameCtrl::setOpenAlready() {
  CommonFunction* common = CommonFunction::instance();
  openedAdventurePersonList_ = common->openedAdventurePersonData();
  openedSuccubusList_ = common->openedSuccubusData();
  openedStageList_ = common->openedStageData();
}

void MainGameCtrl::setCustomerInfo() {
  // The starting value of shopTime_ becomes the interval that customerCounter returns to, so it
  // must be read before the timer first runs.
  shopTimeReset_ = int(shopTime_);
  customerObj_ = runtime().find(names::main_game::kCustomerPattern);
  if (customerObj_) customerObj_->setActive(false);
}

void MainGameCtrl::setSofa() {
  eng::Object* chairs = object()->find(names::main_game::kChairListPath);
  if (!chairs) return;
  int n = tableCount();
  for (int i = 0; i < int(chairs->childCount()); ++i) chairs->child(i)->setActive(i < n);
}

void MainGameCtrl::setShopInitialization() {
  // The smaller of the two counts wins: a stage meant for 7 tables in a scene with 5 uses 5. This
  // bound keeps the later indexing of tables_ in range.
  stageTables_ = std::min(tableCount(), int(tables_.size()));
  for (int i = 0; i < stageTables_; ++i) {
    Table& table = tables_[std::size_t(i)];
    if (!table.slot) continue;
    // The slot's position is kept as the point where the guest's walk ends; enterShop passes it to
    // moveCustomer.
    table.seat = table.slot->object()->localPosition();
    table.slot->tableNum = i;
    table.slot->object()->setActive(false);
  }
}

void MainGameCtrl::setTopBar() {
  // The floor counts from the banked total each time it opens.
  gold_ = player().money;
  if (!statusBar) return;
  if (!openedStageList_.empty()) statusBar->showTarget(openedStageList_.back()->money);
  statusBar->showGold(gold_);
}

void MainGameCtrl::showInService(Table& table, bool inService) {
  // Entry 0 of the list is the free picture and entry 1 the one in service; a list too short
  // leaves the present picture.
  const auto& states = ImageListData::instance()->tableStateList;
  const std::size_t state = inService ? 1 : 0;
  if (table.picture && state < states.size()) table.picture->sprite = states[state];
}

void MainGameCtrl::stageFrameChange() {
  int id = currentStageId();
  if (id == int(CommonFunction::StageName::opening)) return;
  eng::Object* field = object()->find(names::main_game::kMainField);
  auto* image = field ? field->getComponent<eng::Image>() : nullptr;
  if (!image) return;
  const auto& list = ImageListData::instance()->shopBackgroundImageList;
  // The list begins with stage 2: id 2 takes picture 0, id 10 takes picture 8. An empty stage list
  // gives id 0 and index -1, which the check below catches.
  int index = id - 2;
  if (index < 0 || index >= int(list.size())) {
    std::cerr << "shop floor: no background picture for stage id " << id
              << "; keeping the current one\n";
    return;
  }
  image->sprite = list[index];
}

// A holdArrivals call lasts only until the next frame unless one of these dialogs is open.
// awayHeld_ is separate and is not released here.
void MainGameCtrl::holdWhileDialogsAreUp() {
  if (closed(tutorialDialog) && closed(newAdventurerDialog) && closed(newSuccubusDialog)) {
    arrivalsHeld_ = false;
  } else if (maskWindow_) {
    maskWindow_->setActive(true);
  }
}

void MainGameCtrl::customerCounter() {
  if (arrivalsHeld()) return;
  shopTime_ -= runtime().time().deltaTime;
  // The cast drops the fraction, so the guest comes as soon as less than one second is left: from
  // 5, just over four seconds of unheld time. The timer restarts even if enterShop found no free
  // table.
  if (int(shopTime_) <= 0) {
    enterShop();
    shopTime_ = float(shopTimeReset_);
  }
}

void MainGameCtrl::staminaRecoveryCounter() {
  MasterData::Param& p = player();
  if (p.stamina_now >= p.stamina_limit) {
    if (statusBar) statusBar->showRecovery("スタミナMAX");
    // Time away met a full stamina: it has paid what it pays and is not kept for later.
    secondsAway_ = 0;
    return;
  }
  // Time away can bring at most one point here. With 12 s left and 45 s away the countdown falls
  // to about -33, one point is added and it restarts at 30; the rest is dropped, since
  // onApplicationPause has already paid for the time away.
  staminaTime_ = (staminaTime_ - runtime().time().deltaTime) - float(secondsAway_);
  secondsAway_ = 0;
  if (statusBar) statusBar->showRecovery("回復まで" + std::to_string(int(staminaTime_)) + "秒");
  if (int(staminaTime_) <= 0) {
    p.stamina_now += 1;
    UserData::instance()->setSavePlayer();
    staminaTime_ = float(staminaTimeReset_);
  }
}

void MainGameCtrl::enterShop() {
  eng::Object* container = object()->find(names::main_game::kCustomersPath);
  if (!customerObj_ || !container) return;
  eng::Runtime& rt = runtime();
  eng::Object* clone = rt.instantiate(*customerObj_, container, false);

  int table = freeTable();
  // No arrival without a free table, nor without an adventurer who may come.
  if (table < 0 || openedAdventurePersonList_.empty()) {
    clone->destroy();
    return;
  }

  eng::Vec3 here = object()->worldPosition();
  clone->setWorldPosition({here.x + float(customerPosX_), here.y + float(customerPosY_), 0});

  int pick = rt.random().range(0, int(openedAdventurePersonList_.size()));
  MasterData::Param* row = openedAdventurePersonList_[pick];
  // First visit of this adventurer: the flag is set on the live row and saved, so the dialog is
  // not raised for the same one again.
  if (!row->new_opening) {
    if (newAdventurerDialog) newAdventurerDialog->newCharacterInitialization(*row);
    arrivalsHeld_ = true;
    row->new_opening = true;
    UserData::instance()->setSaveBrave();
  }

  auto* customer = clone->getComponent<Customer>();
  // Decided before setGuestInitial, which prepares the clone from the row and the flags it already
  // has. Draws of 75 and above make a carrier, about one guest in four.
  if (rt.random().range(0, 100) >= 75 && customer) customer->isSkillHolder = true;
  if (customer) customer->setGuestInitial(row);

  Table& seat = tables_[std::size_t(table)];
  // From here on freeTable sees the table as taken, although the guest still has to walk to it.
  seat.customer = customer;
  clone->setActive(true);
  if (customer) {
    customer->floor = this;
    customer->tableNum = table;
    customer->moveCustomer(seat.seat, seat.slot ? seat.slot->object() : nullptr);
  }
}

int MainGameCtrl::freeTable() {
  const auto begin = tables_.begin(), end = begin + stageTables_;
  // This check is what lets the random loop below end: it draws again until it hits a free table,
  // so at least one must exist. With no tables in use, all_of is true for the empty range and the
  // result is -1 too.
  if (std::all_of(begin, end, [](const Table& t) { return bool(t.customer); })) return -1;
  for (;;) {
    int r = runtime().random().range(0, stageTables_);
    if (!tables_[std::size_t(r)].customer) return r;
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
    // Covers stage 5 and up, and also id 0 when no stage is opened.
    default:
      return 7;
  }
}

#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayLevelling.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/data/CommonFunction.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/names/StartupNames.h"
#include "game/screens/EnhancementCtrl.h"
#include "game/screens/SuccubusIconData.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/SkillCircle.h"
#include "game/service/TableBuffs.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/TutorialDialog.h"

namespace app {

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
// The story goes on with a tap on the middle of the screen, well clear of the skip button.
constexpr eng::Vec2 kStoryTap{540, 1000};
// How often a player taps the register, a title, a dialog's button that has not answered yet.
constexpr double kRegisterEvery = 3;
constexpr double kTitleTapEvery = 0.5;
constexpr double kDialogTapEvery = 0.5;
constexpr double kTutorialTapEvery = 0.3;
// The tutorial step that shows the enhancement screen (entering stage 4); a player levels up
// from then on.
constexpr int kLevellingTutorialStep = 3;
// The side menu fades to its screen for 0.7 s before loading it.
constexpr double kScreenLoadSeconds = 3;
// The last stage id there is.
constexpr int kLastStageId = 10;

// The page of the roster that shows a succubus: her attribute's tab, "other" without skills.
constexpr const char* kTabs[] = {"NoBottomTab", "FireBottomTab", "WindBottomTab", "WaterBottomTab",
                                 "OtherBottomTab"};
int pageOf(const MasterData::Param& s) {
  if (s.skill_limit == 0 || s.attribute < 0 || s.attribute > 4) return 4;
  return s.attribute;
}

// What a customer pays when served by a succubus, before skills: the payment's own rule.
double payment(const MasterData::Param& customer, const MasterData::Param& succubus) {
  double factor = 1;
  const int s = succubus.attribute, c = customer.attribute;
  if (s != 0 && c != 0) {
    const int match = (c - s + 3) % 3;
    if (match == 1) factor = 1.5;
    if (match == 2) factor = 0.5;
  }
  if (s == 4) factor = 1.5;
  return double(customer.money) * succubus.money_magnification * factor;
}

std::string stageName(int id) {
  return id <= 1 ? "opening (id " + std::to_string(id) + ")"
                 : "stage " + std::to_string(id - 1) + " (id " + std::to_string(id) + ")";
}

eng::Vec2 centre(const eng::Object& o) {
  eng::Vec2 lo, hi;
  o.worldRect(lo, hi);
  return (lo + hi) * 0.5f;
}

// Where a finger can press it: shown, of some size, its centre on the screen.
bool onScreen(const eng::Object* o) {
  if (!o || !o->activeInHierarchy()) return false;
  eng::Vec2 lo, hi;
  o->worldRect(lo, hi);
  if (hi.x - lo.x < 1 || hi.y - lo.y < 1) return false;
  const eng::Vec2 c = (lo + hi) * 0.5f;
  return c.x >= 0 && c.x <= kCanvasWidth && c.y >= 0 && c.y <= kCanvasHeight;
}

class Player {
 public:
  Player(eng::Runtime& rt, eng::FakeClock& clock, std::ostream& out, const AutoplayOptions& o)
      : rt_(rt), clock_(clock), out_(out), o_(o), events_(rt.service<eng::EventSystem>()) {}

  AutoplayResult run() {
    wallStart_ = std::chrono::steady_clock::now();
    stage_ = openStage();
    resumed_ = stage_ > 1;
    checkStage();
    while (!done_) {
      if (!act()) frame();
    }
    out_.flush();
    result_.stageId = stage_;
    result_.gameSeconds = gameTime();
    result_.frames = frames_;
    return result_;
  }

 private:
  double gameTime() const { return double(frames_) * o_.frameSeconds; }

  // The highest stage id open in the save.
  int openStage() const {
    UserData* data = UserData::instance();
    int id = 0;
    if (data)
      for (const MasterData::Param& row : data->story)
        if (row.opening && row.id >= 1 && row.id <= kLastStageId) id = std::max(id, row.id);
    return id;
  }

  // ---------------------------------------------------------------- frames and the end

  void frame() {
    clock_.advance(o_.frameSeconds);
    rt_.step(static_cast<float>(o_.frameSeconds));
    ++frames_;
    if (std::string why; o_.frameHook && !o_.frameHook(why)) {
      finish(AutoplayResult::End::Stopped, why.empty() ? "stopped from outside" : why);
      return;
    }
    if (o_.interrupted && *o_.interrupted) {
      finish(AutoplayResult::End::Interrupted, "interrupted");
      return;
    }
    checkStage();
    watchFloor();
    if (!done_ && gameTime() > o_.timeLimitSeconds)
      stuck("the time limit of " + formatHours(o_.timeLimitSeconds) + " game time has passed");
  }

  // A service started or a customer's payment was collected: the floor moves on (the
  // register's takings do not count). While a customer waits whom the stamina covers and
  // neither happens for the stall limit, nothing will change by waiting.
  void watchFloor() {
    if (done_) return;
    int busy = 0, paying = 0;
    if (eng::Object* floor = root("main_game", "MainCanvas")) {
      if (eng::Object* slots = floor->find("MainCtrl/MainField/DropSlot"))
        for (std::size_t i = 0; i < slots->childCount(); ++i)
          if (auto* d = slots->child(i)->getComponent<DropSlot>(); d && !d->canSlotSet) ++busy;
      if (eng::Object* customers = floor->find("MainCtrl/MainField/Customer"))
        for (std::size_t i = 0; i < customers->childCount(); ++i)
          if (auto* c = customers->child(i)->getComponent<Customer>(); c && c->paymentFlag)
            ++paying;
    }
    const bool moved = busy > lastBusy_ || paying > lastPaying_;
    lastBusy_ = busy;
    lastPaying_ = paying;
    if (moved) unserved_.clear();
    if (moved || waiting_.empty()) {
      stallSince_ = gameTime();
      return;
    }
    if (gameTime() - stallSince_ > o_.stallLimitSeconds)
      stuck("the floor stalled: no service started and nothing paid for " +
            formatMinutes(o_.stallLimitSeconds) + " while " + waiting_ +
            (unserved_.empty() ? "" : "; " + unserved_));
  }

  void checkStage() {
    if (done_) return;
    const int now = openStage();
    if (now > stage_) {
      const double t = gameTime();
      out_ << stageName(stage_) << ": " << formatMinutes(t - stageStart_) << " game time"
           << (resumed_ ? " (resumed)" : "") << ", total " << formatHours(t) << '\n';
      out_.flush();
      stage_ = now;
      stageStart_ = t;
      resumed_ = false;
    }
    if (stage_ < o_.untilStageId) return;
    // A stage opened in this run is reached once its floor has been entered (its first frame
    // has run), so that what entering it does is done; one open from the start is reached now.
    if (frames_ == 0 || onNewFloor()) finish(AutoplayResult::End::Reached, "");
  }

  bool onNewFloor() const {
    if (rt_.sceneByName("adventure")) return false;
    eng::Object* floor = root("main_game", "MainCanvas");
    eng::Object* ctrl = floor ? floor->find("MainCtrl") : nullptr;
    return ctrl && ctrl->activeInHierarchy();
  }

  std::string totals() const {
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.1f s wall, %lld frames", wall, frames_);
    return "total " + formatHours(gameTime()) + " game time, " + buf;
  }

  void finish(AutoplayResult::End end, const std::string& why) {
    done_ = true;
    result_.end = end;
    if (end == AutoplayResult::End::Reached)
      out_ << "reached " << stageName(stage_) << ": " << totals() << '\n';
    else
      out_ << "stopped in " << stageName(stage_) << ": " << why << " (" << totals() << ")\n";
  }

  void stuck(const std::string& why) {
    done_ = true;
    result_.end = AutoplayResult::End::Stuck;
    std::string gold;
    if (UserData* data = UserData::instance(); data && !data->player.empty()) {
      gold = ", gold " + std::to_string(data->player[0].money);
      for (const MasterData::Param& row : data->story)
        if (row.id == stage_) {
          gold += " of " + std::to_string(row.money);
          break;
        }
    }
    out_ << "stuck in " << stageName(stage_) << ": " << why << " (total " << formatHours(gameTime())
         << " game time" << gold << ")\n";
  }

  // ---------------------------------------------------------------- fingers

  void tap(eng::Vec2 at) {
    events_.pointerDown(at);
    frame();
    events_.pointerUp(at);
  }
  bool tap(const eng::Object* o) {
    if (!onScreen(o)) return false;
    tap(centre(*o));
    return true;
  }
  // A tap at most every `every` seconds of game time, for buttons that may not answer yet.
  bool tapNowAndThen(const eng::Object* o, double every) {
    if (gameTime() - lastTap_ < every - 1e-9) return false;
    if (!tap(o)) return false;
    lastTap_ = gameTime();
    return true;
  }
  // Press, a move past the drag threshold, a move onto the target, release there.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    events_.pointerDown(from);
    frame();
    if (done_) return events_.pointerUp(from);
    events_.pointerMove((from + to) * 0.5f);
    frame();
    if (done_) return events_.pointerUp(from);
    events_.pointerMove(to);
    frame();
    events_.pointerUp(to);
  }

  // ---------------------------------------------------------------- deciding

  eng::Object* root(std::string_view sceneName, std::string_view rootName) const {
    eng::Scene* s = rt_.sceneByName(sceneName);
    if (!s) return nullptr;
    for (eng::Object* r : s->rootObjects())
      if (r->name() == rootName) return r;
    return nullptr;
  }

  // One thing a player does now (its frames run); false when there is nothing to do this frame.
  bool act() {
    // The save notice (the disk is full, or saving works again) lies over any screen; a player
    // reads it and closes it.
    if (eng::Object* notice = rt_.find(names::startup::kSaveNotice)) {
      for (eng::Object* box : notice->children()) {
        if (box->destroyQueued()) continue;
        tapNowAndThen(box->find(std::string(names::startup::kDialogFrame) + "/" +
                                names::startup::kCloseButton),
                      kDialogTapEvery);
        return false;
      }
    }
    if (eng::Object* story = root("adventure", "AdventureCanvas")) {
      waiting_.clear();
      screenSince_ = -1;
      return readStory(story);
    }
    storySince_ = -1;
    if (eng::Object* screen = root("enhancement", "MenuCanvas_enhancement")) {
      waiting_.clear();
      return levelOnScreen(screen);
    }
    screenSince_ = -1;
    if (eng::Object* floor = root("main_game", "MainCanvas")) return playFloor(floor);
    waiting_.clear();
    dialogSince_ = -1;
    if (eng::Object* title = root("title", "TitleCanvas"))
      return tapNowAndThen(title->find("TapArea"), kTitleTapEvery);
    return false;
  }

  bool readStory(eng::Object* story) {
    if (storySince_ < 0) storySince_ = gameTime();
    if (gameTime() - storySince_ > o_.storyLimitSeconds) {
      stuck("the story " + std::to_string(storyId()) + " has not ended after " +
            formatMinutes(o_.storyLimitSeconds));
      return true;
    }
    if (!story->activeInHierarchy()) return false;
    // Tap, then let a frame pass: the line completes on one tap and goes on at the next.
    tap(kStoryTap);
    if (!done_) frame();
    return true;
  }

  int storyId() const {
    CommonFunction* common = CommonFunction::instance();
    return common ? common->adventureId : 0;
  }

  // A dialog holding the floor: presses its button; true when one was open. The dialogs share
  // one layer, drawn in the order they were built, so the one built last is on top and is
  // answered first; the stage-clear board lies below them all.
  bool dialogs(eng::Object* ctrl, bool& acted) {
    acted = false;
    if (eng::Object* d = ctrl->find("DialogAdvertising"); d && d->activeInHierarchy()) {
      auto* a = d->getComponent<AdBonusDialog>();
      if (a && !a->isClosed) {
        acted = tapNowAndThen(d->find("Panel/CloseButton"), kDialogTapEvery);
        return openFor("the stamina dialog");
      }
    }
    if (eng::Object* d = ctrl->find("DialogSliding"); d && d->activeInHierarchy()) {
      auto* t = d->getComponent<TutorialDialog>();
      if (t && !t->isClosed) {
        acted = tapNowAndThen(d->find("NextImage"), kTutorialTapEvery);
        return openFor("the tutorial");
      }
    }
    if (eng::Object* d = ctrl->find("DialogNewSuccubus")) {
      auto* n = d->getComponent<NewSuccubusDialog>();
      if (n && !n->isClosed) {
        acted = tapNowAndThen(d->find("Stage/CloseButton"), kDialogTapEvery);
        return openFor("the new-succubus dialog");
      }
    }
    if (eng::Object* d = ctrl->find("DialogNewCharacter")) {
      auto* n = d->getComponent<NewAdventurerDialog>();
      if (n && !n->isClosed) {
        acted = tapNowAndThen(d->find("Panel/CloseButton"), kDialogTapEvery);
        return openFor("the new-adventurer dialog");
      }
    }
    if (eng::Object* board = ctrl->find("StageClearBoard"); board && board->activeInHierarchy()) {
      acted = tapNowAndThen(board->find("Board/StoryButton"), kDialogTapEvery);
      return openFor("the stage-clear board");
    }
    dialogSince_ = -1;
    return false;
  }

  // Notes how long a dialog has held the floor; true (it is open) either way.
  bool openFor(const char* what) {
    if (dialogSince_ < 0 || dialogName_ != what) {
      dialogSince_ = gameTime();
      dialogName_ = what;
    }
    if (gameTime() - dialogSince_ > o_.dialogLimitSeconds)
      stuck(std::string(what) + " has stayed open for " + formatMinutes(o_.dialogLimitSeconds));
    return true;
  }

  bool playFloor(eng::Object* floor) {
    eng::Object* ctrl = floor->find("MainCtrl");
    // Inactive while a story loads over the floor.
    if (!ctrl || !ctrl->activeInHierarchy()) return false;
    bool acted = false;
    if (dialogs(ctrl, acted)) return acted || done_;
    // The circle and the roulette's mask take every tap until they are done.
    if (skillUnderWay(ctrl, acted)) return acted || done_;
    if (collect(ctrl)) return true;
    if (useSkill(ctrl)) return true;
    if (serve(ctrl)) return true;
    if (o_.levelUp && goLevelling(floor)) return true;
    if (gameTime() - lastRegister_ >= kRegisterEvery - 1e-9) {
      lastRegister_ = gameTime();
      return tap(ctrl->find("MainField/Register"));
    }
    return false;
  }

  // Presses a payment icon that is up.
  // --- skills ---

  // The circle is open (choose the planned entry, or go back), its cut-in plays or a roulette
  // spins (wait).
  bool skillUnderWay(eng::Object* ctrl, bool& acted) {
    acted = false;
    if (eng::Object* slots = ctrl->find("MainField/DropSlot"))
      for (std::size_t i = 0; i < slots->childCount(); ++i)
        if (auto* s = slots->child(i)->getComponent<CommonSkills>(); s && s->rouletteShowing())
          return true;
    eng::Object* circleObj = ctrl->find("SkillCircle");
    if (!circleObj || !circleObj->activeInHierarchy()) return false;
    auto* circle = circleObj->getComponent<SkillCircle>();
    if (!circle || circle->inSkill() || !circle->settled()) return true;
    const int entry = plannedEntry_;
    plannedEntry_ = 0;
    if (entry > 0 && circle->entryAvailable(entry))
      acted = tap(circleObj->find("Circle/SkillButton" + std::to_string(entry)));
    else
      acted = tap(circleObj->find("BackButton"));
    return true;
  }

  // What an entry is worth per skill point at this table: the roulette pays 4 draws in 10 of
  // her level × 1000; a money skill multiplies the coming bill; the charm makes every bill at
  // the table favourable; a time skill is worth the bill's share of the seconds it saves.
  // 0 when it would be wasted here.
  static double entryValue(const MasterData::Param* skill, const MasterData::Param& her,
                           const MasterData::Param& guest, const TableBuffs* hub,
                           double secondsLeft) {
    if (!skill) return 0.4 * her.level_now * 1000;
    const double bill = payment(guest, her);
    const bool moneyBuffed = hub && hub->moneyMagnificationTotal() >= 1;
    switch (skill->id) {
      case 1:
        return moneyBuffed ? 0 : bill * 1 / 2;
      case 2:
        return moneyBuffed ? 0 : bill * 2 / 2;
      case 3:
        return moneyBuffed ? 0 : bill * 3 / 3;
      case 10: {
        if (hub && hub->youColorMe == 4) return 0;
        MasterData::Param favoured = her;
        favoured.attribute = 4;
        return (payment(guest, favoured) - bill) / 3;
      }
      case 20:
      case 21:
      case 22: {
        const double saved = skill->id == 20 ? 30 : skill->id == 21 ? 60 : 120;
        const int cost = skill->id == 22 ? 3 : 2;
        // Only on a long service: seconds past its end save nothing.
        if (secondsLeft <= saved || guest.stamina_now <= 0) return 0;
        return bill * saved / double(guest.stamina_now) / cost;
      }
      default:
        return 0;
    }
  }

  // Taps a table in service whose succubus has points for the entry worth most there, and
  // notes the entry for the circle. She keeps her points for a better skill she lacks points for.
  bool useSkill(eng::Object* ctrl) {
    UserData* data = UserData::instance();
    eng::Object* slots = ctrl->find("MainField/DropSlot");
    eng::Object* customers = ctrl->find("MainField/Customer");
    if (!data || !slots || !customers) return false;
    for (std::size_t i = 0; i < customers->childCount(); ++i) {
      eng::Object* c = customers->child(i);
      if (c->destroyQueued() || !c->activeSelf()) continue;
      auto* guest = c->getComponent<Customer>();
      if (!guest || !guest->customerParam || guest->paymentFlag || guest->tableNum < 0 ||
          std::size_t(guest->tableNum) >= slots->childCount())
        continue;
      eng::Object* slot = slots->child(std::size_t(guest->tableNum));
      auto* drop = slot->getComponent<DropSlot>();
      if (!drop || drop->canSlotSet || !drop->succubusParam || !slot->activeInHierarchy()) continue;
      const MasterData::Param& her = *drop->succubusParam;
      if (her.skill_limit == 0 || her.skill_now <= 0 || her.skll_id1 == 0) continue;
      eng::Object* bill = c->find("RecoveryIcon");
      if (bill && bill->activeSelf()) continue;  // the service is over: the bill comes first
      const double left = secondsLeft(*c, *guest->customerParam);

      struct Entry {
        int number, level, cost;
        const MasterData::Param* skill;
      };
      auto row = [&](int id) -> const MasterData::Param* {
        return id >= 1 && id <= int(data->skill.size()) ? &data->skill[std::size_t(id - 1)]
                                                        : nullptr;
      };
      const Entry entries[] = {
          {1, 1, 1, nullptr}, {2, 10, 2, row(her.skll_id1)}, {3, 20, 3, row(her.skll_id2)}};
      const auto* hub = slot->getComponent<TableBuffs>();
      int best = 0;
      double bestValue = 0, waitValue = 0;
      for (const Entry& e : entries) {
        if (her.level_now < e.level || (e.number > 1 && !e.skill)) continue;
        const double value = entryValue(e.skill, her, *guest->customerParam, hub, left);
        if (her.skill_now < e.cost) {
          waitValue = std::max(waitValue, value);
        } else if (value > bestValue) {
          best = e.number;
          bestValue = value;
        }
      }
      if (best == 0 || waitValue > bestValue) continue;
      if (!tap(slot->find("SkillButton"))) continue;
      plannedEntry_ = best;
      return true;
    }
    return false;
  }

  // The seconds of service the customer's label shows left ("60 / 42"); its full time before
  // the countdown shows.
  static double secondsLeft(eng::Object& customer, const MasterData::Param& guest) {
    eng::Object* label = customer.find("StaminaText");
    auto* text = label && label->activeSelf() ? label->getComponent<eng::Label>() : nullptr;
    const std::size_t slash = text ? text->text.find('/') : std::string::npos;
    if (slash == std::string::npos) return guest.stamina_now;
    return std::atof(text->text.c_str() + slash + 1);
  }

  bool collect(eng::Object* ctrl) {
    eng::Object* customers = ctrl->find("MainField/Customer");
    if (!customers) return false;
    for (std::size_t i = 0; i < customers->childCount(); ++i) {
      eng::Object* c = customers->child(i);
      if (c->destroyQueued() || !c->activeInHierarchy()) continue;
      auto* data = c->getComponent<Customer>();
      if (!data || data->paymentFlag) continue;
      if (tap(c->find("RecoveryIcon"))) return true;
    }
    return false;
  }

  // Drags the best free succubus onto the waiting table that pays most per stamina point, when
  // the stamina covers it.
  bool serve(eng::Object* ctrlObj) {
    auto* ctrl = ctrlObj->getComponent<MainGameCtrl>();
    UserData* data = UserData::instance();
    eng::Object* slots = ctrlObj->find("MainField/DropSlot");
    eng::Object* customers = ctrlObj->find("MainField/Customer");
    waiting_.clear();
    if (!ctrl || !ctrl->rosterTabs || !data || data->player.empty() || !slots || !customers)
      return false;
    const MasterData::Param& player = data->player[0];

    std::vector<RosterSlot*> free;
    for (const auto& slot : ctrl->rosterTabs->slots()) {
      if (!slot || !slot->succubusParam) continue;
      auto* img = slot->object()->getComponent<eng::Image>();
      if (img && img->raycastTarget) free.push_back(slot.get());
    }
    if (free.empty()) return false;

    int reserved = 0;
    for (std::size_t i = 0; i < slots->childCount(); ++i)
      if (auto* d = slots->child(i)->getComponent<DropSlot>()) reserved += d->pendingStaminaCost();
    const int available = player.stamina_now - reserved;

    struct Choice {
      eng::Object* target = nullptr;
      RosterSlot* succubus = nullptr;
      int table = -1;
      int cost = 0;
      double pay = 0;
      double perStamina = -1;
    } best;
    for (std::size_t i = 0; i < customers->childCount(); ++i) {
      eng::Object* c = customers->child(i);
      if (c->destroyQueued() || !c->activeSelf()) continue;
      auto* data = c->getComponent<Customer>();
      if (!data || !data->customerParam || data->tableNum < 0 ||
          std::size_t(data->tableNum) >= slots->childCount())
        continue;
      eng::Object* slot = slots->child(std::size_t(data->tableNum));
      auto* drop = slot->getComponent<DropSlot>();
      // The drop slot shows once the customer has sat down.
      if (!drop || !drop->canSlotSet || !slot->activeInHierarchy()) continue;
      const int cost = data->customerParam->cost;
      // One she could never afford is left waiting.
      if (cost > player.stamina_limit) continue;
      RosterSlot* pick = nullptr;
      double pay = -1;
      for (RosterSlot* s : free) {
        const double p = payment(*data->customerParam, *s->succubusParam);
        if (p > pay) pay = p, pick = s;
      }
      const double perStamina = pay / double(std::max(cost, 1));
      if (perStamina > best.perStamina) {
        eng::Object* area = slot->find("DropArea");
        best = {area ? area : slot, pick, data->tableNum, cost, pay, perStamina};
      }
    }
    // The best one waits for the stamina rather than spending it on a cheaper customer.
    if (!best.succubus || best.cost > available) return false;
    waiting_ = "the customer at table " + std::to_string(best.table) + " waits and the stamina (" +
               std::to_string(available) + ") covers her cost (" + std::to_string(best.cost) + ")";

    RosterTabs& roster = *ctrl->rosterTabs;
    const int page = pageOf(*best.succubus->succubusParam);
    const std::string who = "succubus " + std::to_string(best.succubus->succubusParam->id);
    if (roster.page() != page || !best.succubus->object()->activeSelf()) {
      if (!tap(rt_.find(kTabs[page]))) {
        unserved_ = "the roster tab of " + who + " cannot be pressed";
        return false;
      }
      // The row lays its shown slots out in the next frame.
      if (!done_) frame();
      return true;
    }
    eng::Object* from = best.succubus->object();
    if (!onScreen(from) || !onScreen(best.target)) {
      unserved_ = !onScreen(from) ? "the roster slot of " + who + " is off screen"
                                  : "the table's drop target is off screen";
      return false;
    }
    drag(centre(*from), centre(*best.target));
    unserved_ = "dropping " + who + " there starts no service";
    levelling_.earned(best.succubus->succubusParam->id, best.pay, gameTime());
    return true;
  }

  // ---------------------------------------------------------------- levelling

  // The level worth buying now, if any: from the tutorial that shows the enhancement screen on.
  const MasterData::Param* levelPick() {
    UserData* data = UserData::instance();
    CommonFunction* common = CommonFunction::instance();
    if (!data || !common || data->player.empty()) return nullptr;
    if (playerrow::tutorialStep() < kLevellingTutorialStep) return nullptr;
    return levelling_.worthLevelling(common->openedSuccubusData(), data->lvDesign,
                                     data->player[0].money, gameTime());
  }

  // Off to the enhancement screen when a level is worth buying: the side menu's tab, then its
  // icon once the icons have slid in. The screen takes a moment to come up.
  bool goLevelling(eng::Object* floor) {
    if (gameTime() < levellingFrom_ || !levelPick()) return false;
    eng::Object* icon = floor->find("SideMenu/SideIcon/EnhanceIcon");
    if (onScreen(icon) && tap(icon)) {
      levellingFrom_ = gameTime() + kScreenLoadSeconds;
      return true;
    }
    if (!tap(floor->find("SideMenu/Tab"))) return false;
    // The icons slide in for 0.28 s.
    for (int i = 0; i < 4 && !done_; ++i) frame();
    return true;
  }

  // On the enhancement screen: answers its windows, picks the succubus worth a level (scrolling
  // the grid to her), buys it, and goes back to the floor when nothing more is worth it.
  bool levelOnScreen(eng::Object* screen) {
    if (screenSince_ < 0) screenSince_ = gameTime();
    if (gameTime() - screenSince_ > o_.dialogLimitSeconds) {
      stuck("the enhancement screen has stayed open for " + formatMinutes(o_.dialogLimitSeconds));
      return true;
    }
    if (eng::Object* result = screen->find("PowerUpUI"); result && result->activeSelf())
      return tapNowAndThen(result->find("Window/CloseButton"), kDialogTapEvery);
    if (eng::Object* dialog = screen->find("DialogBoxYseNo(Clone)"))
      return tapNowAndThen(dialog->find("ImageDialog/DecisionButton"), kDialogTapEvery);
    auto* ctrl = screen->getComponent<EnhancementCtrl>();
    const MasterData::Param* pick = o_.levelUp && ctrl ? levelPick() : nullptr;
    eng::Object* icon = nullptr;
    if (pick)
      for (const auto& i : ctrl->icons())
        if (i && i->succubusData == pick) icon = i->object();
    eng::Object* mask = screen->find("DetailPanel/Char/StrengthenButtonMask");
    const bool chosen = ctrl && ctrl->selectingData() == pick;
    if (!icon || (chosen && mask && mask->activeSelf()))
      return tapNowAndThen(screen->find("BackButton"), kDialogTapEvery);
    if (!inView(icon)) {
      eng::Object* view = screen->find("Scroll View");
      if (!onScreen(view)) return tapNowAndThen(screen->find("BackButton"), kDialogTapEvery);
      const eng::Vec2 from = centre(*view);
      drag(from, {from.x, from.y + (from.y - centre(*icon).y)});
      return true;
    }
    if (!chosen) return tap(icon);
    return tapNowAndThen(screen->find("DetailPanel/Char/StrengthenButton"), kDialogTapEvery);
  }

  // On the screen and inside the scroll views above it.
  static bool inView(const eng::Object* o) {
    if (!onScreen(o)) return false;
    eng::Vec2 lo, hi;
    if (!eng::viewportClip(*o, lo, hi)) return true;
    const eng::Vec2 c = centre(*o);
    return c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y;
  }

  eng::Runtime& rt_;
  eng::FakeClock& clock_;
  std::ostream& out_;
  const AutoplayOptions& o_;
  eng::EventSystem& events_;

  AutoplayResult result_;
  bool done_ = false;
  long long frames_ = 0;
  std::chrono::steady_clock::time_point wallStart_;
  int stage_ = 0;
  double stageStart_ = 0;
  bool resumed_ = false;
  double lastTap_ = -1e9;
  double lastRegister_ = -1e9;
  double storySince_ = -1;
  double dialogSince_ = -1;
  // The levelling: what each succubus earns, when the last trip to the screen was asked for, and
  // since when the screen has been open.
  AutoplayLevelling levelling_;
  double levellingFrom_ = 0;
  double screenSince_ = -1;
  std::string dialogName_;
  // The floor's stall watch: who waits (empty when nobody the stamina covers), why she was
  // not served, since when nothing moved, and the busy tables and payments last seen.
  std::string waiting_;
  std::string unserved_;
  double stallSince_ = 0;
  int lastBusy_ = 0;
  int lastPaying_ = 0;
  // The circle entry chosen when a table's skill button was tapped.
  int plannedEntry_ = 0;
};

}  // namespace

std::string formatMinutes(double seconds) {
  const long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
  return buf;
}

std::string formatHours(double seconds) {
  const long long s = seconds > 0 ? static_cast<long long>(seconds) : 0;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

AutoplayResult runAutoplay(eng::Runtime& rt, eng::FakeClock& clock, std::ostream& out,
                           const AutoplayOptions& options) {
  return Player(rt, clock, out, options).run();
}

}  // namespace app

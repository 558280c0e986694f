#pragma once
// The real game on the shop floor, in a chosen state, for scenario tests.
//
//   testsupport::ShopWorld shop;
//   shop.enter({.stage = 4, .money = 12345, .stamina = 7});   // start-up, title, "main_game"
//   shop.seconds(4.1);                                        // 1/60 s frames on the fake clock
//   shop.tap("MainCanvas/MainCtrl/SideMenu/Tab");             // real pointer events
//   EXPECT_EQ(shop.text("MainCanvas/TopField/StatusBar/MoneyText"), "12,345G");
//   EXPECT_EQ(shop.savedPlayer()->money, 12345);
//
// The state is written into the live tables after start-up and saved whole, so what the floor
// reads and what the save holds agree before the floor is loaded.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"
#include "game/data/UserData.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/shop/Customer.h"
#include "game/shop/MainGameCtrl.h"
#include "tests/support/GameWorld.h"

namespace testsupport {

struct ShopState {
  // The last opened stage id (1 the opening, 2..10 stages 1..9): the Story rows of ids 1..stage
  // are opened.
  int stage = 2;
  int money = 0;
  int stamina = 10;
  int staminaLimit = 10;
  // The Player row's tutorial progress before the floor is entered. Unset: the value entering
  // `stage` leaves alone (stage − 2), so no tutorial shows.
  std::optional<int> tutorial{};
  // The current stage's gold target, when it should not be the authored one.
  std::optional<int> target{};
  // Ids of the opened adventurers and succubi. Unset: those whose stage story comes before
  // `stage` (number1 < stage).
  std::optional<std::vector<int>> braves{};
  std::optional<std::vector<int>> succubi{};
  // The opened adventurers / succubi count as not yet met (new_opening false), so their
  // dialogs pop.
  bool announceBraves = false;
  bool announceSuccubi = false;
};

struct ShopWorld : GameWorld {
  using GameWorld::GameWorld;
  static constexpr const char* kCtrl = "MainCanvas/MainCtrl";

  // Starts the game, writes `state` and loads the shop floor in place of the title; returns
  // after the frame in which it loaded (its first frame has run).
  void enter(const ShopState& state = {}) {
    startGame();
    apply(state);
    w.rt.loadSceneAsync("main_game");
    mark();
    w.step();
  }

  // Writes `state` into the live tables and saves them.
  void apply(const ShopState& state) {
    UserData& data = *UserData::instance();
    for (MasterData::Param& row : data.story) {
      row.opening = row.id >= 1 && row.id <= state.stage;
      if (state.target && row.id == state.stage) row.money = *state.target;
    }
    openRows(data.succubus, state.succubi, state.stage, state.announceSuccubi);
    openRows(data.brave, state.braves, state.stage, state.announceBraves);
    MasterData::Param& p = data.player[0];
    p.money = state.money;
    p.stamina_now = state.stamina;
    p.stamina_limit = state.staminaLimit;
    p.stamina_magnification = state.tutorial.value_or(state.stage >= 2 ? state.stage - 2 : -1);
    data.setSave();
  }

  // Notes the frame from which until() counts (enter() notes the floor's load frame).
  void mark() { mark_ = w.rt.time().frameCount; }
  // Frames until `t` seconds of frames have run since the mark.
  void until(double t) {
    while (double(w.rt.time().frameCount - mark_) < std::ceil(t * 60 - 1e-6)) w.step();
  }
  // Frames of 1/60 s until at least `s` seconds have passed.
  void seconds(double s) { w.step(int(std::ceil(s * 60 - 1e-6))); }
  void frames(int n = 1) { w.step(n); }
  // The app goes to the background for `s` seconds (no frames meanwhile) and comes back.
  void background(double s) {
    w.rt.setApplicationPaused(true);
    w.clock.advance(s);
    w.rt.setApplicationPaused(false);
  }

  // A root object of a loaded scene (kept-alive ones first), then names or #N below it,
  // inactive ones included. Null when there is none.
  eng::Object* at(std::string_view path) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (eng::Object* r : roots())
      if (r->name() == head)
        if (eng::Object* hit = rest.empty() ? r : r->find(rest)) return hit;
    return nullptr;
  }
  // The text of the label at `path`; "<none>" when there is no such label.
  std::string text(std::string_view path) {
    eng::Object* o = at(path);
    auto* l = o ? o->getComponent<eng::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  // The first object of that name in the loaded scenes, inactive ones included.
  eng::Object* named(std::string_view name) {
    for (eng::Object* r : roots())
      if (eng::Object* hit = named(r, name)) return hit;
    return nullptr;
  }
  // The first component of type T in the loaded scenes, inactive objects included.
  template <class T>
  T* component() {
    for (eng::Object* r : roots())
      if (T* c = r->getComponentInChildren<T>(true)) return c;
    return nullptr;
  }
  // How many times effect clips of that key ("CLEAR_SE") have been started, by voices still
  // sounding or ended (a voice's count covers its restarts, as the sound manager reuses it).
  int plays(std::string_view key) {
    int n = 0;
    for (const auto* v : audio().started())
      if (v->clipKey.ends_with("/" + std::string(key))) n += v->starts;
    return n;
  }
  // Whether a clip ("STAGE101_BGM") is what a voice plays now.
  bool sounding(std::string_view key) {
    for (const std::string& clip : playingClips())
      if (clip.ends_with("/" + std::string(key))) return true;
    return false;
  }

  MainGameCtrl* ctrl() {
    eng::Object* o = at(kCtrl);
    return o ? o->getComponent<MainGameCtrl>() : nullptr;
  }

  // --- the floor's tables, customers and roster ---
  static constexpr const char* kDropSlots = "MainCanvas/MainCtrl/MainField/DropSlot";
  static constexpr const char* kCustomers = "MainCanvas/MainCtrl/MainField/Customer";

  // enter(), with `prepare` changing the live rows after `state` is written and before the
  // floor loads; returns after the floor's second frame.
  template <class Prepare>
  void enterWith(const ShopState& state, Prepare prepare) {
    startGame();
    apply(state);
    prepare();
    w.rt.loadSceneAsync("main_game");
    mark();
    w.step(2);
  }
  eng::Object* dropSlot(int table) {
    return at(std::string(kDropSlots) + "/#" + std::to_string(table));
  }
  DropSlot* drop(int table) { return dropSlot(table)->getComponent<DropSlot>(); }
  // Where a finger lets go to serve the table: its drop target, the table and the customer.
  eng::Object* dropTarget(int table) {
    eng::Object* area = dropSlot(table)->find("DropArea");
    return area ? area : dropSlot(table);
  }
  // The customer seated at (or walking to) the table, if any.
  Customer* customerAt(int table) {
    for (eng::Object* c : at(kCustomers)->children())
      if (auto* data = c->getComponent<Customer>())
        if (!c->destroyQueued() && c->activeSelf() && data->tableNum == table) return data;
    return nullptr;
  }
  int customerCount() {
    int n = 0;
    for (eng::Object* c : at(kCustomers)->children()) n += !c->destroyQueued() && c->activeSelf();
    return n;
  }
  // Steps until a customer sits at a table not in `skip` (its drop slot active and free);
  // -1 when none has sat down within `maxSeconds`.
  int waitSeated(const std::vector<int>& skip = {}, double maxSeconds = 40) {
    for (int frame = 0; frame < int(maxSeconds * 60); ++frame) {
      eng::Object* slots = at(kDropSlots);
      for (int i = 0; i < int(slots->childCount()); ++i) {
        bool skipped = false;
        for (int s : skip) skipped = skipped || s == i;
        if (!skipped && slots->child(i)->activeSelf() && drop(i)->canSlotSet && customerAt(i))
          return i;
      }
      w.step();
    }
    return -1;
  }
  RosterTabs& roster() { return *ctrl()->rosterTabs; }
  // The roster slot of the succubus. One the roster lacks fails the test that asked, with a
  // message, and the run goes on (GoogleTest reports the exception).
  eng::Object* rosterSlot(int succubusId) {
    for (auto& slot : roster().slots())
      if (slot && slot->succubusParam && slot->succubusParam->id == succubusId)
        return slot->object();
    throw std::runtime_error("the roster has no slot for succubus " + std::to_string(succubusId));
  }
  // Shows the roster page of the succubus (the tab of her attribute, "other" without skills).
  void showPageOf(int succubusId) {
    const MasterData::Param& p = *rosterSlot(succubusId)->getComponent<RosterSlot>()->succubusParam;
    const char* tabs[] = {"NoBottomTab", "FireBottomTab", "WindBottomTab", "WaterBottomTab",
                          "OtherBottomTab"};
    tap(w.rt.find(tabs[p.skill_limit == 0 || p.attribute == 4 ? 4 : p.attribute]));
    w.step();
  }
  // The player drags the succubus's slot onto the table.
  void serve(int succubusId, int table) {
    showPageOf(succubusId);
    drag(rosterSlot(succubusId), dropTarget(table));
    w.step();
  }
  MasterData::Param& brave(int id) { return UserData::instance()->brave[id - 1]; }
  MasterData::Param& succubus(int id) { return UserData::instance()->succubus[id - 1]; }

  // Press, one frame, release at the centre of the object, as a finger would.
  void tap(eng::Object* o) {
    eng::Vec2 p = centre(*o);
    auto& events = w.rt.service<eng::EventSystem>();
    events.pointerDown(p);
    w.step();
    events.pointerUp(p);
  }
  void tap(std::string_view path) { tap(at(path)); }
  // Press on `from`, ten moves a frame apart, release over `to`.
  void drag(eng::Object* from, eng::Object* to) {
    eng::Vec2 a = centre(*from), b = centre(*to);
    auto& events = w.rt.service<eng::EventSystem>();
    events.pointerDown(a);
    w.step();
    for (int i = 1; i <= 10; ++i) {
      float t = float(i) / 10;
      events.pointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      w.step();
    }
    events.pointerUp(b);
  }

  // The live Player row, and the one in the save.
  MasterData::Param& player() const { return UserData::instance()->player[0]; }
  std::optional<MasterData::Param> savedPlayer() const { return savedRow("0PLAYER"); }
  // A saved record by its key ("3BRAVE").
  std::optional<MasterData::Param> savedRow(std::string_view key) const {
    auto text = prefs->getString(key);
    return text ? paramFromJson(*text) : std::nullopt;
  }

  // Names of the loaded scenes, in load order.
  std::vector<std::string> sceneNames() const {
    std::vector<std::string> out;
    for (eng::Scene* s : w.rt.loadedScenes()) out.push_back(s->name());
    return out;
  }

  static eng::Vec2 centre(const eng::Object& o) {
    eng::Vec2 lo, hi;
    o.worldRect(lo, hi);
    return (lo + hi) * 0.5f;
  }

 private:
  long long mark_ = 0;
  std::vector<eng::Object*> roots() {
    std::vector<eng::Object*> out = w.rt.persistentScene().rootObjects();
    for (eng::Scene* s : w.rt.loadedScenes())
      for (eng::Object* r : s->rootObjects()) out.push_back(r);
    return out;
  }
  static eng::Object* named(eng::Object* o, std::string_view name) {
    if (o->name() == name) return o;
    for (std::size_t i = 0; i < o->childCount(); ++i)
      if (eng::Object* hit = named(o->child(i), name)) return hit;
    return nullptr;
  }
  static void openRows(std::vector<MasterData::Param>& rows,
                       const std::optional<std::vector<int>>& ids, int stage, bool announce) {
    for (MasterData::Param& row : rows) {
      bool open = false;
      if (ids) {
        for (int id : *ids) open = open || id == row.id;
      } else {
        open = row.number1 >= 1 && row.number1 < stage;
      }
      row.opening = open;
      row.new_opening = open && !announce;
    }
  }
};

}  // namespace testsupport

#pragma once
// The real shop floor ("main_game") entered from a chosen save, with what the layout tests look
// for: the tables, the customers waiting at them, a drag from the roster.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "game/service/DropSlot.h"
#include "game/shop/Customer.h"
#include "tests/support/ShopWorld.h"

namespace testsupport {

inline constexpr const char* kField = "MainCanvas/MainCtrl/MainField";
inline constexpr const char* kAdDialog = "MainCanvas/MainCtrl/DialogAdvertising";

inline eng::Vec2 centre(const eng::Object* o) {
  return ShopWorld::centre(*o);
}

struct Floor : ShopWorld {
  eng::Object* chairSet(int t) {
    return at(std::string(kField) + "/ChairList/#" + std::to_string(t));
  }

  // The customer's figure clone whose name starts with `prefix` ("Sit", "Walk").
  static eng::Object* figure(Customer* c, const char* prefix) {
    for (eng::Object* o : c->object()->children())
      if (o->name().starts_with(prefix) && o->name().ends_with("(Clone)")) return o;
    return nullptr;
  }
  // Tables whose customer has sat down (the drop slot shows) and is not yet served.
  std::vector<int> waiting() {
    std::vector<int> out;
    eng::Object* slots = at(std::string(kField) + "/DropSlot");
    for (int i = 0; i < int(slots->childCount()); ++i) {
      eng::Object* s = slots->child(i);
      if (s->activeSelf() && s->getComponent<DropSlot>()->canSlotSet && customerAt(i))
        out.push_back(i);
    }
    return out;
  }
  // Steps until `count` customers wait at their tables; false after `maxSeconds`.
  bool waitSeated(std::size_t count, double maxSeconds = 60) {
    for (int f = 0; f < int(maxSeconds * 60); ++f) {
      if (waiting().size() >= count) return true;
      frames();
    }
    return false;
  }
  // Press on the roster slot, move in steps, release at `to` (canvas coordinates).
  void dragTo(eng::Object* from, eng::Vec2 to) {
    eng::Vec2 a = testsupport::centre(from);
    auto& events = w.rt.service<eng::EventSystem>();
    events.pointerDown(a);
    frames();
    for (int i = 1; i <= 10; ++i) {
      float k = float(i) / 10;
      events.pointerMove({a.x + (to.x - a.x) * k, a.y + (to.y - a.y) * k});
      frames();
    }
    events.pointerUp(to);
    frames();
  }
};

// Succubus 4 is the one without attribute: her slot shows on the roster's first page.
inline ShopState oneCustomerKind(int money = 0) {
  return {.stage = 5,
          .money = money,
          .stamina = 7,
          .braves = std::vector<int>{1},
          .succubi = std::vector<int>{4}};
}

}  // namespace testsupport

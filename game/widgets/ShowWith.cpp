/*
 * Copies the leader's own active flag to the followers each update; a missing leader counts as
 * hidden.
 */
#include "game/widgets/ShowWith.h"

#include "engine/core/Object.h"

void ShowWith::update() {
  const eng::Object* l = leader.get();
  const bool shown = (l && l->activeSelf()) != opposite;
  for (const eng::ObjectRef& f : followers)
    if (eng::Object* o = f.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

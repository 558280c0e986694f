#include "game/widgets/BackKey.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

bool BackKey::onBack() {
  auto* button = object()->getComponent<eng::Button>();
  if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
  eng::Vec2 lo, hi;
  object()->worldRect(lo, hi);
  const eng::Vec2 centre = (lo + hi) * 0.5f;
  // A dialog at rest waits off screen, where no finger reaches.
  eng::Object* root = object();
  while (root->parent()) root = root->parent();
  if (!root->containsWorldPoint(centre)) return false;
  // What a tap on the button's centre would reach: under another dialog, something else.
  for (eng::Object* o = runtime().service<eng::EventSystem>().raycast(centre); o; o = o->parent())
    if (o == object()) {
      button->onClick.invoke();
      return true;
    }
  return false;
}

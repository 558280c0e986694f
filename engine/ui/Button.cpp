/*
 * Forwards a click to onClick while interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick(PointerEventData&) {
  if (interactable && isActiveAndEnabled()) onClick.invoke();
}

}  // namespace eng

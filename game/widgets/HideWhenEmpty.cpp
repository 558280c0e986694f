/*
 * Switches a picture each frame by whether its label has text.
 */
#include "game/widgets/HideWhenEmpty.h"

void HideWhenEmpty::update() {
  if (picture && text) picture->setEnabled(!text->text.empty());
}

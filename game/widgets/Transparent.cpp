/*
 * Takes the label's colour at start, then writes it back on each update while aFlag holds.
 */
#include "game/widgets/Transparent.h"

void Transparent::start() {
  aFlag = true;
  aColor = 1;
  if (!qtext) return;
  red = qtext->color.r;
  green = qtext->color.g;
  blue = qtext->color.b;
}

void Transparent::update() {
  if (!aFlag || !qtext) return;
  qtext->color = {red, green, blue, aColor};
  if (aColor < 0) {
    aColor = 0;
    aFlag = false;
  }
}

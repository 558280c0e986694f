/*
 * Takes the label's colour at start and writes it back every frame with a_color as the alpha.
 */
#include "game/widgets/Transparent.h"

void Transparent::start() {
  a_flag = true;
  a_color = 1;
  if (!Qtext) return;
  red = Qtext->color.r;
  green = Qtext->color.g;
  blue = Qtext->color.b;
}

void Transparent::update() {
  if (!a_flag || !Qtext) return;
  Qtext->color = {red, green, blue, a_color};
  if (a_color < 0) {
    a_color = 0;
    a_flag = false;
  }
}

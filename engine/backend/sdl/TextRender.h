#pragma once
// A label's text drawn into a picture: rich-text runs, wrapping at the line-break opportunities
// within the box width, forced breaks, the nine alignments (lines aligned inside the picture),
// typewriter cut-off and an outline behind the glyphs.
#include <SDL2/SDL_surface.h>

namespace eng {
class Label;
}

namespace eng::sdl {

class FontCache;

struct TextPicture {
  SDL_Surface* surface = nullptr;  // ARGB8888, straight alpha; owned by the caller
  int margin = 0;                  // pixels around the text kept for the outline
};

// scale: output pixels per canvas unit; boxWidth: the label's width in canvas units. The label's
// own alpha is left out (the caller applies it when drawing). surface is null for a text with
// nothing to show or a font that cannot be opened.
TextPicture renderLabelText(const Label& label, float scale, float boxWidth, FontCache& fonts);

}  // namespace eng::sdl

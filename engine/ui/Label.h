#pragma once
// Text in the object's rectangle. Rich text: <size=N>…</size>, <color=#rrggbb>…</color> (or
// #rrggbbaa), nested, and line breaks ("\n").
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextRun {
  std::string text;            // UTF-8, may hold '\n'
  std::optional<int> size;     // from <size=N>
  std::optional<Color> color;  // from <color=#rrggbb>
};

class Label : public ComponentT<Label, Graphic> {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  int fontSize = 40;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  bool bold = false;
  // Outline (or shadow) for text that sits on pictures.
  std::optional<Color> outline;
  // How many characters (code points of the plain text) are shown; -1 for all. The typewriter
  // effect drives it.
  int visibleCharacters = -1;

  // The text split into styled runs (tags removed), or one run when rich text is off; none for
  // an empty text.
  std::vector<TextRun> runs() const;
  // The text without tags.
  std::string plainText() const;
  // Number of code points of the plain text.
  int characterCount() const;
};

// Parses the rich-text tags; adjacent text of the same style is one run. Unknown or malformed
// tags, and tags without their partner (a closing tag pairs only with the innermost open one),
// stay as literal text.
std::vector<TextRun> parseRichText(const std::string& text);

}  // namespace eng

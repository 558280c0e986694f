#include "engine/backend/sdl/TextRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineBreak.h"
#include "engine/ui/Utf8.h"

namespace eng::sdl {

namespace {

struct Style {
  int px = 1;
  SDL_Color color{};
};

struct Line {
  std::size_t begin = 0, end = 0;  // code point indices, end excluded
  int width = 0, ascent = 0, height = 0;
};

SDL_Color toSdl(Color c) {
  // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
  const auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u3000';
}

// src over dst, both ARGB8888 with straight alpha (SDL's own blit would darken the edges of
// glyphs drawn onto a transparent picture).
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
  for (int y = 0; y < src->h; ++y) {
    const int ty = dy + y;
    // Rows and columns outside dst are skipped, so a glyph that overhangs the picture is clipped.
    if (ty < 0 || ty >= dst->h) continue;
    const auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(src->pixels) +
                                                           y * src->pitch);
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= dst->w) continue;
      const std::uint32_t sp = s[x];
      const float sa = float(sp >> 24) / 255;
      // This also keeps oa above zero for the division in mix.
      if (sa <= 0) continue;
      const std::uint32_t dp = d[tx];
      const float da = float(dp >> 24) / 255;
      // Straight alpha needs the weights divided by the combined alpha: with sa and da both 0.5,
      // oa is 0.75 and the colours weigh 0.5 and 0.25 before the division.
      const float oa = sa + da * (1 - sa);
      auto mix = [&](int shift) {
        const float sc = float((sp >> shift) & 0xff), dc = float((dp >> shift) & 0xff);
        return std::uint32_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) << shift;
      };
      d[tx] = (std::uint32_t(std::lround(oa * 255)) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

}  // namespace

TextPicture renderLabelText(const Label& label, float scale, float boxWidth, FontCache& fonts) {
  TextPicture out;
  // Code points with their style, from the runs.
  std::vector<Style> styles;
  std::u32string text;
  std::vector<std::uint16_t> styleOf;
  Color base = label.color;
  base.a = 1;
  for (const TextRun& run : label.runs()) {
    Style st;
    st.px = std::max(1, int(std::lround(float(run.size.value_or(label.fontSize)) * scale)));
    Color c = run.color.value_or(base);
    st.color = toSdl(c);
    styles.push_back(st);
    const std::u32string part = decodeUtf8(run.text);
    text += part;
    styleOf.insert(styleOf.end(), part.size(), std::uint16_t(styles.size() - 1));
  }
  if (text.empty()) return out;
  const int basePx = std::max(1, int(std::lround(float(label.fontSize) * scale)));
  const int outline =
      label.outline ? std::max(1, int(std::lround(float(label.fontSize) * scale / 16))) : 0;

  auto font = [&](std::size_t i) { return fonts.get(styles[styleOf[i]].px, label.bold, 0); };
  if (!fonts.get(basePx, label.bold, 0)) return out;
  std::vector<int> advance(text.size(), 0);
  // The font gives its Latin comma a digit's width ("2, 003, 150G"): drawn alone, it takes its
  // ink and a little room on each side, and inkShift is how far left it is drawn.
  std::vector<int> inkShift(text.size(), 0);
  std::vector<bool> narrow(text.size(), false);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') continue;
    int minx, maxx, miny, maxy, adv = 0;
    TTF_Font* f = font(i);
    if (!f || TTF_GlyphMetrics32(f, Uint32(text[i]), &minx, &maxx, &miny, &maxy, &adv) != 0)
      continue;
    advance[i] = adv;
    const int room = std::max(1, styles[styleOf[i]].px / 16);
    if (text[i] == U',' && maxx > minx && maxx - minx + 2 * room < adv) {
      narrow[i] = true;
      advance[i] = maxx - minx + 2 * room;
      inkShift[i] = minx - room;
    }
  }

  // Greedy lines: a line ends at a forced break, or at the last opportunity before the text
  // would pass the box; a run with no opportunity is cut where it overflows.
  const std::vector<bool> breaks = lineBreakOpportunities(text);
  const int maxWidth = int(std::floor(boxWidth * scale + 0.5f));
  std::vector<Line> lines;
  std::size_t lineStart = 0, lastBreak = 0;
  int x = 0;
  const auto widthOf = [&](std::size_t b, std::size_t e) {
    int w = 0;
    for (std::size_t i = b; i < e; ++i) w += advance[i];
    return w;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1, lastBreak = 0, x = 0;
      continue;
    }
    if (i > lineStart && breaks[i]) lastBreak = i;
    // Spaces hang past the edge: they end the line they follow.
    if (label.wrap && !isSpace(text[i]) && i > lineStart && x + advance[i] > maxWidth) {
      const std::size_t cut = lastBreak > lineStart ? lastBreak : i;
      lines.push_back({lineStart, cut});
      lineStart = cut, lastBreak = 0;
      x = widthOf(cut, i);
    }
    x += advance[i];
  }
  lines.push_back({lineStart, text.size()});

  // Line metrics: the tallest style on the line sets its height; baselines line up.
  int width = 0, height = 0;
  for (Line& l : lines) {
    std::size_t visibleEnd = l.end;
    while (visibleEnd > l.begin && isSpace(text[visibleEnd - 1])) --visibleEnd;
    l.width = widthOf(l.begin, visibleEnd);
    TTF_Font* tallest = nullptr;
    int descent = 0;
    const auto take = [&](TTF_Font* f) {
      if (!f) return;
      l.ascent = std::max(l.ascent, TTF_FontAscent(f));
      descent = std::max(descent, -TTF_FontDescent(f));
      if (!tallest || TTF_FontLineSkip(f) > TTF_FontLineSkip(tallest)) tallest = f;
    };
    if (l.begin == l.end) take(fonts.get(basePx, label.bold, 0));
    for (std::size_t i = l.begin; i < l.end; ++i) take(font(i));
    l.height = std::max(tallest ? TTF_FontLineSkip(tallest) : 0, l.ascent + descent);
    width = std::max(width, l.width);
    height += l.height;
  }
  if (width <= 0 || height <= 0) return out;

  const int margin = outline;
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * margin, height + 2 * margin, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!pic) return out;
  SDL_FillRect(pic, nullptr, 0);
  const int hAlign = int(label.alignment) % 3;  // 0 left, 1 centre, 2 right
  const std::size_t visible =
      label.visibleCharacters < 0 ? text.size() : std::size_t(label.visibleCharacters);
  const SDL_Color outlineColor = label.outline ? toSdl(*label.outline) : SDL_Color{};

  // Outlines first, for every line, so that no outline covers a neighbour's glyphs.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    int top = margin;
    for (const Line& l : lines) {
      int penX = margin + (hAlign == 0 ? 0 : hAlign == 1 ? (width - l.width) / 2 : width - l.width);
      std::size_t i = l.begin;
      while (i < l.end && i < visible) {
        // One piece: the same style, up to the line's or the typewriter's end.
        std::size_t j = i + 1;
        if (!narrow[i])
          while (j < l.end && j < visible && styleOf[j] == styleOf[i] && !narrow[j]) ++j;
        const Style& st = styles[styleOf[i]];
        const std::string piece = encodeUtf8(std::u32string_view(text).substr(i, j - i));
        TTF_Font* f = fonts.get(st.px, label.bold, pass == 0 ? outline : 0);
        const int y = top + l.ascent - (f ? TTF_FontAscent(font(i)) : 0);
        if (f && !piece.empty()) {
          SDL_Color c = pass == 0 ? outlineColor : st.color;
          if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.c_str(), c)) {
            SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? s
                                    : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
              const int shift = pass == 0 ? outline : 0;
              compositeOver(pic, argb, penX - shift - inkShift[i], y - shift);
              if (argb != s) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
          }
        }
        penX += widthOf(i, j);
        i = j;
      }
      top += l.height;
    }
  }
  out.surface = pic;
  out.margin = margin;
  return out;
}

}  // namespace eng::sdl

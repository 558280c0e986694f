/*
 * Asks fontconfig for a font by family name and opens its faces through SDL_ttf on demand. The
 * game's lookup tries a remembered path first and falls back to the fontconfig search, storing the
 * new answer for the next start. The cache then keeps each opened face until it is destroyed,
 * which has to happen before SDL_ttf shuts down.
 */
#include "engine/backend/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/res/FileRead.h"

namespace eng::sdl {

std::optional<std::filesystem::path> findFontFile(const std::string& family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<std::filesystem::path> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      // fontconfig always answers with something; only the family itself will do.
      bool same = false;
      FcChar8* name = nullptr;
      // A font can carry several family names, so each index is tried until fontconfig reports no
      // more.
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(name)) same = true;
      FcChar8* file = nullptr;
      if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        found = std::filesystem::path(reinterpret_cast<const char*>(file));
      // The strings read above belong to the match, so the path is copied out before this.
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return found;
}

std::optional<std::filesystem::path> findGameFont(std::string& error,
                                                  const std::filesystem::path& remembered) {
  if (!remembered.empty()) {
    std::string why;
    // An unreadable file counts as empty text, which leads to the full search below.
    const std::string text = readRegularFile(remembered, 4096, why).value_or("");
    const std::string line = text.substr(0, text.find('\n'));
    std::error_code ec;
    const std::filesystem::path last(line);
    // With the error code, a failing file check means "not there" instead of throwing.
    if (!line.empty() && last.is_absolute() && std::filesystem::is_regular_file(last, ec))
      return last;
  }
  auto file = findFontFile(kFontFamily);
  if (!file) {
    error = std::string("the Japanese font \"") + kFontFamily +
            "\" is not installed (install the package " + kFontPackage + ")";
    return file;
  }
  if (!remembered.empty()) std::ofstream(remembered, std::ios::trunc) << file->string() << '\n';
  return file;
}

FontCache::~FontCache() {
  for (auto& [key, font] : faces_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::get(int pixelSize, bool bold, int outline) {
  // Clamped before the key is built, so sizes 0 and 1 share one face.
  pixelSize = std::clamp(pixelSize, 1, 1000);
  const auto key = std::make_tuple(pixelSize, bold, outline);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
  if (font) {
    // Lines are laid out from glyph advances, so the pieces must not kern on their own.
    TTF_SetFontKerning(font, 0);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  // A failed open is stored as null too, so the file is not tried again for that key.
  faces_.emplace(key, font);
  return font;
}

}  // namespace eng::sdl

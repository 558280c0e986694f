#pragma once
// The font every label uses, found through fontconfig, and its faces opened at the sizes asked.
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace eng::sdl {

inline constexpr const char* kFontFamily = "MotoyaLMaru";
inline constexpr const char* kFontPackage = "fonts-motoya-l-maruberi";

// The file of an installed font of exactly this family; nullopt when fontconfig only has a
// substitute.
std::optional<std::filesystem::path> findFontFile(const std::string& family);
// The game's font, or an error line naming the package to install. With remembered, the file
// that names where it was found last time: a font file still there is taken without asking
// fontconfig (whose set-up costs a start tens of milliseconds); otherwise fontconfig is asked
// and the answer written there (a file that cannot be written is no error).
std::optional<std::filesystem::path> findGameFont(std::string& error,
                                                  const std::filesystem::path& remembered = {});

// Faces of one font file by pixel size, bold and outline width; TTF_Init must have been called.
class FontCache {
 public:
  explicit FontCache(std::filesystem::path file) : file_(std::move(file)) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when the file cannot be opened.
  TTF_Font* get(int pixelSize, bool bold, int outline);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> faces_;
};

}  // namespace eng::sdl

// The sprites the build draws: each key the screens use is in the asset folder, at the size its
// object is laid out with, and see-through exactly where it is meant to overlay other art.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/sdl/support/Png.h"

namespace {

// Opaque: a full picture. Overlay: a shape with clear corners and a drawn middle. Light: a soft
// glow with clear corners and nothing fully solid. Frame: clear corners and an open middle.
// Edge: a piece that meets the screen's edge or the floor (a strip, a door), drawn in the middle.
enum class Cover { Opaque, Overlay, Light, Frame, Edge };

// One row for each sprite with a name of its own. The rows are plain constants; allSprites() turns
// them into Sprite entries, so a new row is picked up by both tests with no further change.
struct SpriteCase {
  // The path below the asset folder, without the extension: fileFor() adds ".png".
  const char* key;
  // Pixels of the file, compared exactly; a picture drawn at double size for sharpness would fail.
  int width, height;
  // Chooses which pixel checks apply. Opaque looks at the whole picture, the others at the
  // corners, the middle or both.
  Cover cover;
};

// The layouts draw each sprite at this size (1 reference unit = 1 px).
constexpr SpriteCase kSprites[] = {
    {"Sprites/Title/Background", 1080, 1920, Cover::Opaque},
    {"Sprites/Title/Logo", 960, 480, Cover::Overlay},
    {"Sprites/Title/Loading", 1080, 1920, Cover::Opaque},
    {"Sprites/UI/ButtonLarge", 600, 170, Cover::Overlay},
    {"Sprites/UI/ButtonSmall", 360, 130, Cover::Overlay},
    {"Sprites/UI/ButtonClose", 110, 110, Cover::Overlay},
    {"Sprites/UI/DialogPanel", 920, 680, Cover::Overlay},
    {"Sprites/UI/CoverLogo", 320, 320, Cover::Overlay},
    {"Sprites/UI/AppIcon", 256, 256, Cover::Overlay},
    {"Sprites/UI/Sparkle", 96, 96, Cover::Overlay},
    {"Sprites/Shop/FloorPlaceholder", 1080, 1920, Cover::Opaque},
    {"Sprites/Shop/Opening", 1080, 1920, Cover::Opaque},
    {"Sprites/Shop/Door", 240, 340, Cover::Edge},
    {"Sprites/Shop/TableFree", 300, 210, Cover::Overlay},
    {"Sprites/Shop/TableService", 300, 210, Cover::Overlay},
    {"Sprites/Shop/Chair", 170, 190, Cover::Overlay},
    {"Sprites/Shop/Counter", 340, 200, Cover::Overlay},
    {"Sprites/UI/BarBack", 240, 34, Cover::Overlay},
    {"Sprites/UI/BarFill", 240, 34, Cover::Overlay},
    {"Sprites/UI/StatusBar", 1080, 200, Cover::Edge},
    {"Sprites/UI/IconGold", 80, 80, Cover::Overlay},
    {"Sprites/UI/IconStamina", 80, 80, Cover::Overlay},
    {"Sprites/UI/ClearBoard", 900, 640, Cover::Overlay},
    {"Sprites/UI/SideTab", 120, 180, Cover::Edge},
    {"Sprites/UI/SideTabOpen", 120, 180, Cover::Edge},
    {"Sprites/UI/SideUnit", 180, 180, Cover::Overlay},
    {"Sprites/UI/SideEnhance", 180, 180, Cover::Overlay},
    {"Sprites/UI/SideMap", 180, 180, Cover::Overlay},
    {"Sprites/UI/SideBook", 180, 180, Cover::Overlay},
    {"Sprites/UI/SideOption", 180, 180, Cover::Overlay},
    {"Sprites/UI/RosterPanel", 1080, 430, Cover::Edge},
    {"Sprites/UI/TabNone", 200, 90, Cover::Overlay},
    {"Sprites/UI/TabFire", 200, 90, Cover::Overlay},
    {"Sprites/UI/TabWind", 200, 90, Cover::Overlay},
    {"Sprites/UI/TabWater", 200, 90, Cover::Overlay},
    {"Sprites/UI/TabOther", 200, 90, Cover::Overlay},
    {"Sprites/UI/SlotFrame", 180, 180, Cover::Overlay},
    {"Sprites/UI/SlotMask", 180, 180, Cover::Overlay},
    {"Sprites/UI/SkillPoint", 40, 40, Cover::Overlay},
    {"Sprites/UI/ButtonBack", 220, 110, Cover::Overlay},
    {"Sprites/UI/MenuBackground", 1080, 1920, Cover::Opaque},
    {"Sprites/PictureBook/Lock", 200, 200, Cover::Overlay},
    {"Sprites/PictureBook/ListPanel", 1000, 1480, Cover::Overlay},
    {"Sprites/PictureBook/ProfilePanel", 1000, 1560, Cover::Overlay},
    {"Sprites/PictureBook/ChoiceSuccubus", 900, 300, Cover::Overlay},
    {"Sprites/PictureBook/ChoiceStory", 900, 300, Cover::Overlay},
    {"Sprites/PictureBook/ChoiceBrave", 900, 300, Cover::Overlay},
    {"Sprites/PictureBook/PageNext", 150, 150, Cover::Overlay},
    {"Sprites/PictureBook/PagePrev", 150, 150, Cover::Overlay},
    {"Sprites/Customer/NamePlate", 316, 64, Cover::Overlay},
    {"Sprites/Customer/PayIcon", 150, 150, Cover::Overlay},
    {"Sprites/Customer/Shine", 260, 260, Cover::Light},
    {"Sprites/Customer/SkillItem", 110, 110, Cover::Overlay},
    {"Sprites/Customer/CoinGold", 64, 64, Cover::Overlay},
    {"Sprites/Customer/CoinSilver", 64, 64, Cover::Overlay},
    {"Sprites/Customer/CoinCopper", 64, 64, Cover::Overlay},
    {"Sprites/Customer/CoinPlain", 64, 64, Cover::Overlay},
    {"Sprites/Customer/Waiting", 120, 120, Cover::Overlay},
    {"Sprites/Customer/Sad", 80, 80, Cover::Overlay},
    {"Sprites/Customer/Hearts", 110, 110, Cover::Overlay},
    {"Sprites/Fx/MagicCircle", 360, 360, Cover::Overlay},
    {"Sprites/Fx/Favour", 180, 180, Cover::Overlay},
    {"Sprites/Fx/Upset", 180, 180, Cover::Overlay},
    {"Sprites/Fx/BoostCoin", 72, 72, Cover::Overlay},
    {"Sprites/Fx/BoostAttr", 72, 72, Cover::Overlay},
    {"Sprites/Fx/BoostTime", 72, 72, Cover::Overlay},
    {"Sprites/Fx/Glow", 300, 300, Cover::Light},
    {"Sprites/Fx/Star", 80, 80, Cover::Overlay},
    {"Sprites/Fx/Rays", 1000, 1000, Cover::Light},
    {"Sprites/Skill/Circle", 640, 640, Cover::Overlay},
    {"Sprites/Skill/CircleBar", 640, 640, Cover::Frame},
    {"Sprites/Skill/EntryRoulette", 860, 150, Cover::Overlay},
    {"Sprites/Skill/EntrySkill", 860, 150, Cover::Overlay},
    {"Sprites/Skill/EntryLocked", 860, 150, Cover::Overlay},
    {"Sprites/Skill/CutInBand", 1080, 640, Cover::Overlay},
    {"Sprites/Skill/SlotMachine", 300, 300, Cover::Overlay},
    {"Sprites/Skill/ReelSeven", 70, 90, Cover::Overlay},
    {"Sprites/Skill/ReelHeart", 70, 90, Cover::Overlay},
    {"Sprites/Skill/ReelCup", 70, 90, Cover::Overlay},
    {"Sprites/Skill/ReelBat", 70, 90, Cover::Overlay},
    {"Sprites/Skill/ReelBlur", 70, 90, Cover::Overlay},
    {"Sprites/Skill/SkillButton", 120, 120, Cover::Overlay},
    {"Sprites/Skill/SkillButtonLit", 180, 180, Cover::Light},
    {"Sprites/Dialog/NewAdventurer", 940, 1080, Cover::Overlay},
    {"Sprites/Dialog/NewSuccubus", 1000, 1400, Cover::Frame},
    {"Sprites/Dialog/Tutorial", 980, 1560, Cover::Overlay},
    {"Sprites/Dialog/NextOn", 300, 110, Cover::Overlay},
    {"Sprites/Dialog/NextOff", 300, 110, Cover::Overlay},
    {"Sprites/Dialog/Back", 220, 110, Cover::Overlay},
    {"Sprites/Dialog/AdPanel", 940, 1460, Cover::Overlay},
    {"Sprites/Dialog/AdRibbon", 900, 190, Cover::Overlay},
    {"Sprites/Dialog/AdBonusBox", 840, 360, Cover::Overlay},
    {"Sprites/Dialog/AdNextBox", 780, 270, Cover::Overlay},
    {"Sprites/Dialog/AdWatchButton", 600, 170, Cover::Overlay},
    {"Sprites/Story/DemonLord", 720, 1080, Cover::Overlay},
    {"Sprites/Story/TextWindow", 1040, 430, Cover::Light},
    {"Sprites/Story/NamePlate", 400, 96, Cover::Overlay},
    {"Sprites/Story/TitlePlate", 760, 110, Cover::Overlay},
    {"Sprites/Story/NextArrow", 72, 60, Cover::Overlay},
    {"Sprites/Story/Skip", 210, 96, Cover::Overlay},
    {"Sprites/Ads/TopBar", 1080, 170, Cover::Edge},
    {"Sprites/Ads/CountBadge", 120, 120, Cover::Overlay},
    {"Sprites/Ads/AdTag", 104, 48, Cover::Overlay},
    {"Sprites/Ads/TestBadge", 232, 64, Cover::Overlay},
    {"Sprites/Ads/LogoCard", 960, 560, Cover::Overlay},
    {"Sprites/Ads/CopyPlate", 1000, 200, Cover::Overlay},
    {"Sprites/Ads/CupBackdrop", 1080, 1920, Cover::Opaque},
    {"Sprites/Ads/Cup", 560, 440, Cover::Overlay},
    {"Sprites/Ads/Steam", 320, 360, Cover::Light},
    {"Sprites/Ads/OpenSign", 940, 330, Cover::Overlay},
    {"Sprites/Ads/EndPanel", 900, 760, Cover::Overlay},
    {"Sprites/Ads/BannerCafe", 1080, 150, Cover::Opaque},
    {"Sprites/Ads/BannerMenu", 1080, 150, Cover::Opaque},
    {"Sprites/Ads/BannerStaff", 1080, 150, Cover::Opaque},
    {"Sprites/Ads/BannerShine", 300, 150, Cover::Light},
    {"Sprites/Map/Castle0", 640, 760, Cover::Overlay},
    {"Sprites/Map/Castle1", 640, 760, Cover::Overlay},
    {"Sprites/Map/Point", 96, 72, Cover::Overlay},
    {"Sprites/Map/Pointer", 150, 190, Cover::Overlay},
    {"Sprites/Map/ArrowLeft", 110, 150, Cover::Overlay},
    {"Sprites/Map/ArrowRight", 110, 150, Cover::Overlay},
    {"Sprites/Option/Panel", 960, 1120, Cover::Overlay},
    {"Sprites/Option/RowStrip", 880, 260, Cover::Overlay},
    {"Sprites/Option/IconMusic", 96, 96, Cover::Overlay},
    {"Sprites/Option/IconEffect", 96, 96, Cover::Overlay},
    {"Sprites/Option/IconVoice", 96, 96, Cover::Overlay},
    {"Sprites/Option/SliderTrack", 600, 40, Cover::Overlay},
    {"Sprites/Option/SliderFill", 600, 40, Cover::Overlay},
    {"Sprites/Option/SliderHandle", 88, 88, Cover::Overlay},
    {"Sprites/Option/ValuePlate", 150, 96, Cover::Overlay},
    {"Sprites/Option/CreditPanel", 960, 1560, Cover::Overlay},
    {"Sprites/Team/Card", 960, 320, Cover::Overlay},
    {"Sprites/Team/Stripe", 28, 280, Cover::Overlay},
    {"Sprites/Team/IconFrame", 200, 200, Cover::Overlay},
    {"Sprites/Team/SkillBullet", 40, 40, Cover::Overlay},
    {"Sprites/Team/Lock", 190, 56, Cover::Overlay},
    {"Sprites/Team/LevelBadge", 170, 70, Cover::Overlay},
};

// Numbered sets: key + two digits, first..first + count - 1.
struct SeriesCase {
  // The digits follow directly, with no separator: "Sprites/Brave/Walk" and 1 give
  // "Sprites/Brave/Walk01".
  const char* prefix;
  // How many files there are, not the last number. The two differ when the set starts at 0: 19
  // story backgrounds run from 00 to 18.
  int count;
  int width, height;
  Cover cover;
  // Comes last and has a default so that most rows can leave it out; the two sets that count from
  // zero pass 0.
  int first = 1;
};

// All files of a set share one size and one cover. A member that differs needs a row in kSprites
// instead, and the set must be split around it, since the numbers between first and the end are
// all expected to exist.
constexpr SeriesCase kSeries[] = {
    {"Sprites/Shop/Stage", 9, 1080, 1920, Cover::Opaque},
    {"Sprites/Brave/Walk", 20, 200, 280, Cover::Overlay},
    {"Sprites/Brave/Sad", 20, 220, 250, Cover::Overlay},
    {"Sprites/Brave/Enjoy", 20, 220, 250, Cover::Overlay},
    {"Sprites/Brave/Picture", 20, 480, 600, Cover::Opaque},
    {"Sprites/Brave/Icon", 20, 160, 160, Cover::Overlay},
    {"Sprites/Succubus/Icon", 12, 170, 170, Cover::Overlay},
    {"Sprites/Succubus/Tachie", 12, 720, 1080, Cover::Overlay},
    {"Sprites/Succubus/ServeA", 12, 240, 320, Cover::Overlay},
    {"Sprites/Succubus/ServeB", 12, 240, 320, Cover::Overlay},
    {"Sprites/Story/Bg", 19, 1080, 1920, Cover::Opaque, 0},
    {"Sprites/Map/World", 4, 1088, 1920, Cover::Opaque, 0},
    {"Sprites/Story/Brave", 20, 720, 1080, Cover::Overlay},
    {"Sprites/PictureBook/SuccubusProfile", 12, 480, 600, Cover::Overlay},
    {"Sprites/PictureBook/BraveProfile", 20, 480, 600, Cover::Overlay},
    {"Sprites/PictureBook/Picture", 12, 1080, 1920, Cover::Opaque},
    {"Sprites/PictureBook/Recollection", 9, 200, 200, Cover::Overlay},
};

// The common form of all tables. The key is a std::string here because the numbered keys are put
// together at run time, and a bare pointer to such a temporary text would not outlive the loop
// that made it.
struct Sprite {
  std::string key;
  int width, height;
  Cover cover;
};

// Flattens the two tables and the loose sets below into the one list that both tests walk. It is
// built afresh on each call and nothing removes duplicates: a key listed twice is simply checked
// twice.
std::vector<Sprite> allSprites() {
  std::vector<Sprite> out;
  for (const SpriteCase& c : kSprites) out.push_back({c.key, c.width, c.height, c.cover});
  for (const SeriesCase& c : kSeries)
    for (int i = c.first; i < c.first + c.count; ++i) {
      // Pads to two digits: 7 becomes "07", while 12 stays "12". From 100 on the number would just
      // grow to three digits.
      const std::string digits = (i < 10 ? "0" : "") + std::to_string(i);
      out.push_back({c.prefix + digits, c.width, c.height, c.cover});
    }
  // The register parts and the attribute icons carry a single digit, "RegisterBody0" rather than
  // "RegisterBody00", so they cannot go into kSeries and are added by hand.
  for (const char* key :
       {"Sprites/Shop/RegisterBody0", "Sprites/Shop/RegisterBody1", "Sprites/Shop/RegisterBody2"})
    out.push_back({key, 230, 170, Cover::Overlay});
  // As wide as the bodies but lower, 110 against 170, hence a loop of its own.
  for (const char* key :
       {"Sprites/Shop/RegisterTop0", "Sprites/Shop/RegisterTop1", "Sprites/Shop/RegisterTop2"})
    out.push_back({key, 230, 110, Cover::Overlay});
  // The upper bound is included: Attr0 to Attr4, five icons.
  for (int a = 0; a <= 4; ++a)
    out.push_back({"Sprites/Customer/Attr" + std::to_string(a), 64, 64, Cover::Overlay});
  return out;
}

// SUCCUBUS_ASSET_DIR is a macro the build has to define as a string. The slashes in the key become
// subfolders below it. Keys must not begin with a slash, because joining an absolute path would
// drop the asset folder.
std::filesystem::path fileFor(const std::string& key) {
  return std::filesystem::path(SUCCUBUS_ASSET_DIR) / (key + ".png");
}

// Goes through the list in order and names the sprite in each failure by its key.
TEST(ArtAssets, EverySpriteIsDrawnAtItsLayoutSize) {
  for (const Sprite& c : allSprites()) {
    SCOPED_TRACE(c.key);
    const auto png = testsupport::loadPng(fileFor(c.key));
    // Fatal, since the size cannot be read without a picture: the test ends at the first file that
    // will not load, and later sprites are not reported in that run. A wrong size below is not
    // fatal, so all of those show up together.
    ASSERT_TRUE(png) << "missing or unreadable: " << fileFor(c.key);
    EXPECT_EQ(png->width, c.width);
    EXPECT_EQ(png->height, c.height);
  }
}

// Loads each picture again and judges it by alpha alone; colours play no part.
TEST(ArtAssets, BackgroundsAreOpaqueAndOverlaysHaveClearCornersAndASolidMiddle) {
  // The three tests are strict at their ends. An alpha of 128 is drawn, but neither solid nor
  // clear, so a soft pixel counts for a light and not for a shape.
  const auto solid = [](testsupport::Rgba p) { return p.a == 255; };
  const auto clear = [](testsupport::Rgba p) { return p.a == 0; };
  const auto drawn = [](testsupport::Rgba p) { return p.a > 0; };
  for (const Sprite& c : allSprites()) {
    SCOPED_TRACE(c.key);
    const auto png = testsupport::loadPng(fileFor(c.key));
    ASSERT_TRUE(png);
    // Taken from the file and not from the table, so the reads stay inside the picture even when
    // its size is wrong; that mismatch is left to the test above.
    const int w = png->width, h = png->height;
    if (c.cover == Cover::Opaque) {
      // A see-through pixel in a full-screen picture would show whatever was drawn before it.
      EXPECT_EQ(png->count(0, 0, w, h, solid), w * h);
    } else {
      // The rounded or round shapes leave their corners empty, so nothing boxy shows behind.
      if (c.cover != Cover::Edge) {
        // The first corner is spelled as a pair to give the whole list its type. The last column
        // and row are w - 1 and h - 1, since at() takes a pixel position, while the upper bounds
        // of count() lie one past the end.
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
          // One pixel at each corner has to be fully clear; even an alpha of 1 from a soft shadow
          // fails.
          EXPECT_TRUE(clear(png->at(x, y))) << "corner " << x << "," << y;
        }
      }
      // ...and they are not blank where they are meant to draw: the middle of a shape, somewhere
      // for a light, the rim of a frame.
      const int cx = w / 2, cy = h / 2, r = std::max(2, std::min(w, h) / 20);
      // The middle is a square of 2r by 2r pixels, with r a twentieth of the shorter side but at
      // least 2. A 600 x 170 button gives r = 8 and a square of 16 x 16; the 28 x 280 stripe would
      // give 1 and is raised to 2.
      if (c.cover == Cover::Overlay || c.cover == Cover::Edge) {
        // One solid pixel in the square is enough, so a shape may have a thin gap or a hole at its
        // exact centre.
        EXPECT_GT(png->count(cx - r, cy - r, cx + r, cy + r, solid), 0);
      } else if (c.cover == Cover::Light) {
        // The same square as for a shape, but any alpha above 0 will do, because a glow may be
        // faint throughout.
        EXPECT_GT(png->count(cx - r, cy - r, cx + r, cy + r, drawn), 0);
      } else {
        // Frame is the case left over, so a new Cover value would land here unless it gets its own
        // branch. Only fully solid pixels are ruled out: a tinted, half-clear middle still passes.
        // For the 640 x 640 ring, r is 32 and none of the 64 x 64 pixels may be solid.
        EXPECT_EQ(png->count(cx - r, cy - r, cx + r, cy + r, solid), 0) << "the middle is open";
        // With the middle just checked to be open, a solid pixel anywhere in the picture has to
        // belong to the part around it, so an empty file does not pass as a frame.
        EXPECT_GT(png->count(0, 0, w, h, solid), 0);
      }
    }
  }
}

}  // namespace

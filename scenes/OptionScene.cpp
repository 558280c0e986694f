/*
 * Builds the sound options screen: a full-size container with the controller on it, volume rows
 * made from a small table, and a credits sheet that starts hidden. Each row's slider drives its
 * own fill bar through a listener, while the buttons call methods of the controller. The builder
 * hands the controller the row objects and the credits panel. Creation order sets what covers
 * what, so the back button comes before the screen and the credits come last.
 */
#include "scenes/OptionScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/names/OptionNames.h"
#include "game/screens/OptionCtrl.h"
#include "scenes/MenuScenes.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace option = names::option;

// What the game is made with, and under which licences (as their Debian packages state them).
constexpr const char* kCredits =
    "<size=44><color=#7d1331>サキュバス喫茶</color></size>\n"
    "企画・プログラム・イラスト・音楽\n"
    "サキュバス喫茶 開発チーム\n"
    "\n"
    "<size=40><color=#7d1331>使用ライブラリ</color></size>\n"
    "SDL2　zlib License\n"
    "SDL2_image　zlib License\n"
    "SDL2_ttf　zlib License\n"
    "SDL2_mixer　zlib License\n"
    "libvorbis / libogg　BSD 3-Clause License\n"
    "FreeType　FreeType License\n"
    "Fontconfig　MIT系ライセンス\n"
    "SQLite　パブリックドメイン\n"
    "JSON for Modern C++ (nlohmann/json)\n"
    "　MIT License\n"
    "toml++　MIT License\n"
    "\n"
    "<size=40><color=#7d1331>フォント</color></size>\n"
    "モトヤLマルベリ3等幅\n"
    "　Apache License 2.0\n"
    "\n"
    "<size=40><color=#7d1331>サウンドフォント</color></size>\n"
    "TimGM6mb（Tim Brechbill）\n"
    "　GNU GPL v2\n"
    "\n"
    "<size=40><color=#7d1331>制作ツール</color></size>\n"
    "FluidSynth（音楽の演奏）　GNU LGPL v2.1以降\n"
    "SoX（音の加工）　GNU GPL v2以降\n"
    "eSpeak NG（声）　GNU GPL v3以降\n"
    "vorbis-tools（音声の圧縮）　GNU GPL v2\n"
    "librsvg（イラストの描画）　GNU LGPL v2以降\n"
    "Python 3　PSF License\n"
    "CMake　BSD 3-Clause License\n"
    "Ninja　Apache License 2.0\n"
    "GCC　GNU GPL v3以降\n"
    "GoogleTest　BSD 3-Clause License\n"
    "Google Benchmark　Apache License 2.0\n"
    "\n"
    "ご来店ありがとうございました！";

// One volume row as data: its object name, its heading, its icon and the height of its centre on
// the screen, counted upwards from the middle.
struct Row {
  const char* name;
  const char* title;
  const char* icon;
  float y;
  bool test;  // the music and effect rows have a test button
};
// The builder takes these by index as bgm, se and voice, so the order must match. Centres lie 300
// apart and a row is 260 high, which leaves a gap of 40.
constexpr Row kRows[] = {
    {option::kBgmRow, "BGM", "Sprites/Option/IconMusic", 470, true},
    {option::kSeRow, "効果音", "Sprites/Option/IconEffect", 170, true},
    {option::kVoiceRow, "ボイス", "Sprites/Option/IconVoice", -130, false},
};

// A row: its icon and title, the slider (0..80, press or drag anywhere on it) with its fill
// and heart knob, the value plate and the test button.
eng::Object* volumeRow(eng::Object* parent, const Row& r, eng::Button** test) {
  eng::Object* row = container(parent, r.name, {880, 260}, {0, r.y});
  decor(row, "Strip", "Sprites/Option/RowStrip", {880, 260});
  decor(row, "Icon", r.icon, {96, 96}, {-360, 55});
  eng::Label* title = label(row, "Title", r.title, {360, 70}, {-110, 55}, 44, kInkBrown);
  title->bold = true;
  title->alignment = eng::TextAlign::MiddleLeft;

  // The slider sits on an image 96 high with no sprite, taller than the 40 of the drawn track, so
  // a press slightly above or below the bar still lands on it.
  eng::Object* track = image(row, option::kSlider, "", {600, 96}, {-110, -55})->object();
  decor(track, "Track", "Sprites/Option/SliderTrack", {600, 40});
  eng::Image* fill = decor(track, "Fill", "Sprites/Option/SliderFill", {600, 40});
  fill->fillMethod = eng::FillMethod::Horizontal;
  fill->setFillAmount(0);
  eng::Object* handle = decor(track, "Handle", "Sprites/Option/SliderHandle", {88, 88})->object();
  // Anchored to the middle of the track's left edge, so the knob starts where the empty fill does.
  handle->setAnchor({0, 0.5f});
  auto* slider = track->addComponent<eng::Slider>();
  slider->minValue = 0;
  slider->maxValue = OptionCtrl::kMaxVolume;
  slider->handleRect = handle;
  // The fill follows the value as a share of the range: at 40 of 80 it is 0.5, and 300 of the 600
  // pixels show. The captured pointers stay valid together, as the fill hangs below the slider's
  // own object.
  slider->onValueChanged.add([slider, fill] { fill->setFillAmount(slider->normalizedValue()); });

  // The track ends at x 190, so a knob centred there reaches 234; the plate begins at 235 and
  // stays uncovered.
  eng::Object* plate =
      decor(row, "ImageVolume", "Sprites/Option/ValuePlate", {150, 96}, {310, -55})->object();
  eng::Label* value = label(plate, "Text", "0", {130, 80}, {0, 2}, 48, {1.0f, 0.95f, 0.76f, 1});
  value->bold = true;
  value->outline = kOutlinePurple;

  *test = nullptr;
  if (r.test)
    *test = button(row, option::kTestButton, "Sprites/UI/ButtonSmall", {250, 100}, {300, 55},
                   "試聴", 36, ButtonDown::SE::NONE);
  return row;
}

}  // namespace

void buildOptionScene(eng::Scene& s) {
  eng::Object* root = menuRoot(s, SceneType::option);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(root, "Background", "Sprites/UI/MenuBackground", kCanvasSize);
  decor(root, "TitlePlate", "Sprites/Story/TitlePlate", {760, 110}, {0, 840});
  eng::Label* title = label(root, "TitleText", "サウンド設定", {700, 90}, {0, 842}, 56);
  title->bold = true;
  title->outline = kOutlinePurple;

  // The back button keeps its place below the root; it goes before the screen, whose credits
  // cover it.
  eng::Button* back = menuBackButton(root);
  eng::Object* screen = container(root, option::kOptionCtrl, kCanvasSize);
  decor(screen, "Panel", "Sprites/Option/Panel", {960, 1120}, {0, 170});
  auto* ctrl = screen->addComponent<OptionCtrl>();
  // The button was made before the controller existed, so its action is bound here.
  back->onClick.add(ctrl, &OptionCtrl::buttonRemoveScene);
  // The voice row has no test button and leaves the third entry null, so only the first two are
  // bound.
  eng::Button* tests[3];
  ctrl->bgm = volumeRow(screen, kRows[0], &tests[0]);
  ctrl->se = volumeRow(screen, kRows[1], &tests[1]);
  ctrl->voice = volumeRow(screen, kRows[2], &tests[2]);
  tests[0]->onClick.add(ctrl, &OptionCtrl::buttonBgmReproducing);
  tests[1]->onClick.add(ctrl, &OptionCtrl::buttonSeReproducing);
  label(screen, "Note", "スライダーを動かして「決定」で保存します", {880, 60}, {0, -325}, 30,
        kInkBrown);

  button(screen, option::kDecideButton, "Sprites/UI/ButtonLarge", {600, 170}, {0, -540}, "決定", 56,
         ButtonDown::SE::NONE)
      ->onClick.add(ctrl, &OptionCtrl::volumeFixed);
  button(screen, option::kCreditButton, "Sprites/UI/ButtonSmall", {300, 110}, {320, -820},
         "クレジット", 36, ButtonDown::SE::OK_SE)
      ->onClick.add(ctrl, &OptionCtrl::credit);

  // The credits: over the whole screen, its text scrolled inside the panel.
  eng::Object* credit =
      panel(screen, option::kCredit, {0.05f, 0.0f, 0.08f, 0.6f}, kCanvasSize)->object();
  eng::Object* sheet =
      image(credit, "Sheet", "Sprites/Option/CreditPanel", {960, 1560}, {0, 0})->object();
  eng::Label* head = label(sheet, "TitleText", "クレジット", {700, 90}, {0, 700}, 52);
  head->bold = true;
  head->outline = kOutlinePurple;
  // The window spans 590 down to -710 on the sheet, which keeps scrolled text below the heading,
  // whose box ends at 655.
  eng::Object* view = image(sheet, option::kCreditScroll, "", {860, 1300}, {0, -60})->object();
  auto* scroll = view->addComponent<eng::ScrollView>();
  eng::Object* content = container(view, "Content", {860, 1600});
  // With the pivot on its top edge, 650 (half the window's 1300) lines the content's top up with
  // the window's, so the credits open at their first line. The content is 1600 high, which leaves
  // 300 to scroll. These heights are set by hand, so longer credits need the content and its label
  // enlarged together.
  content->setPivot({0.5f, 1});
  content->setAnchoredPosition({0, 650});
  eng::Label* text = label(content, "Text", kCredits, {820, 1580}, {0, 0}, 34, kInkBrown);
  text->alignment = eng::TextAlign::UpperCenter;
  scroll->content = content;
  closeButton(sheet, option::kCreditClose, "Sprites/UI/ButtonClose", {110, 110}, {415, 715}, "", 0)
      ->onClick.add(ctrl, &OptionCtrl::creditClose);
  // Hidden until the controller shows it through the pointer it is given here.
  credit->setActive(false);
  ctrl->creditPanel = credit;
}

}  // namespace scenes

/*
 * Builds the upgrade screen as a tree of objects under one canvas root and leaves its behaviour to
 * the components it attaches. The screen's controller goes on the root before the panels, because
 * the detail panel, the back button and the result window bind their taps to it. Panels are made
 * from back to front: header, details, grid, back button, sliding help, then the result window.
 * The result window's component is handed its picture and labels directly, so its fields must be
 * filled here. Motion comes from animator clips and MoveLoop tweens set up along the way.
 */
#include "scenes/EnhancementScene.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/names/EnhancementNames.h"
#include "game/screens/EnhancementCtrl.h"
#include "game/screens/PowerSlideBar.h"
#include "game/screens/PowerUpUIWindow.h"
#include "game/screens/SuccubusIconData.h"
#include "game/widgets/GridLayout.h"
#include "game/widgets/MoveLoop.h"
#include "game/widgets/ShowWith.h"
#include "scenes/MainGameParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace enh = names::enhancement;
using Controller = std::shared_ptr<const eng::AnimatorController>;

constexpr eng::Color kGold{1.0f, 0.95f, 0.76f, 1};
// The numbers before a level-up are quieter than after; the skill news is the house pink.
constexpr eng::Color kMuted{0.79f, 0.65f, 0.44f, 1};
constexpr eng::Color kPink{1.0f, 0.49f, 0.59f, 1};

// The grid: seven icons to a row, one row in view with the next peeking in, so that from the
// eighth succubus on the grid scrolls.
constexpr int kColumns = 7;
constexpr eng::Vec2 kCell{150, 160};
constexpr eng::Vec2 kIconSize{146, 146};
constexpr float kGridPadding = 6;
// Seven columns of 150 fill the 1050 width exactly. One row of 160 leaves 46 units of height for
// the padding and the top of the next row, so a change to kCell or kColumns needs a new size here.
constexpr eng::Vec2 kViewSize{1050, 206};

// The help panel rests off the left edge with only its tab showing, and slides in over the
// detail panel.
constexpr eng::Vec2 kSlideSize{720, 860};
// Gives x -900: the 720 wide panel then spans -1260 to -540 and ends exactly at the canvas's left
// edge.
constexpr eng::Vec2 kSlideAway{-540 - kSlideSize.x / 2, 260};
// Gives x -160: the panel spans -520 to 200, 20 units in from the left edge. Height is the same in
// both places, so the slide is purely sideways.
constexpr eng::Vec2 kSlideShown{-540 + kSlideSize.x / 2 + 20, 260};
constexpr float kSlideSeconds = 0.3f;

eng::AnimationClip clip(const char* name, float length) {
  eng::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}

// The controller is built on the first call and kept in a function static, so later calls share
// the same one.
Controller charImageController() {
  // The picture steps in each time a succubus is chosen.
  static const Controller c = [] {
    eng::AnimationClip appear = clip("Appear", 0.35f);
    // She is fully opaque at 0.2 s, just as the scale peaks at 1.03; the remaining 0.15 s only
    // settles her back to 1.
    appear.localScale.push_back(
        {"", {{0.0f, {0.9f, 0.9f, 1}}, {0.2f, {1.03f, 1.03f, 1}}, {0.35f, {1, 1, 1}}}});
    appear.alpha.push_back({"", {{0.0f, 0}, {0.2f, 1}}});
    return eng::AnimatorController::Builder().state("Appear", appear).build();
  }();
  return c;
}

Controller slideController() {
  static const Controller c = [] {
    // In and out run between the same two points in opposite order, so each starts where the other
    // ends. Move the constants, not single keys, or the panel will jump between the clips.
    eng::AnimationClip in = clip(enh::kPowerSlideIn, kSlideSeconds);
    in.anchoredPosition.push_back({"", {{0.0f, kSlideAway}, {kSlideSeconds, kSlideShown}}});
    eng::AnimationClip out = clip(enh::kPowerSlideOut, kSlideSeconds);
    out.anchoredPosition.push_back({"", {{0.0f, kSlideShown}, {kSlideSeconds, kSlideAway}}});
    // A single key holds the panel at the away position, the same place buildSlide creates it.
    eng::AnimationClip rest = clip("Rest", 0);
    rest.anchoredPosition.push_back({"", {{0.0f, kSlideAway}}});
    return eng::AnimatorController::Builder()
        .state("Rest", rest)
        .state(enh::kPowerSlideIn, in)
        .state(enh::kPowerSlideOut, out)
        .build();
  }();
  return c;
}

// Returns the label so that callers can still change alignment and wrapping, which are left as
// label() sets them.
eng::Label* outlined(eng::Object* parent, std::string name, std::string text, eng::Vec2 size,
                     eng::Vec2 pos, int fontSize, eng::Color color = eng::Color::white()) {
  eng::Label* l = label(parent, std::move(name), std::move(text), size, pos, fontSize, color);
  l->bold = true;
  l->outline = kOutlinePurple;
  return l;
}

void buildHeader(eng::Object* root) {
  eng::Object* band =
      decor(root, "TitleBand", "Sprites/Enhance/TitleBand", {1080, 170}, {0, 875})->object();
  outlined(band, "TitleText", "強化", {300, 90}, {-330, 4}, 68);
  eng::Object* plate =
      decor(band, "MoneyPlate", "Sprites/Enhance/MoneyPlate", {460, 100}, {250, 0})->object();
  eng::Label* money = outlined(plate, enh::kMoneyTexts, "0", {330, 70}, {30, 2}, 46, kGold);
  // Right-aligned and kept on one line, a growing sum extends to the left and its last digit stays
  // in place.
  money->alignment = eng::TextAlign::MiddleRight;
  money->wrap = false;
}

// The value label has the same name in each row, so a search for it has to start from the row, not
// from the status container.
eng::Object* statRow(eng::Object* status, const char* name, const char* caption, float y) {
  eng::Object* row = decor(status, name, "Sprites/Enhance/StatRow", {460, 92}, {0, y})->object();
  label(row, "Caption", caption, {200, 60}, {-110, 2}, 36, kInkBrown)->bold = true;
  eng::Label* point = outlined(row, enh::kPoint, "", {170, 64}, {120, 2}, 46, kGold);
  point->alignment = eng::TextAlign::MiddleRight;
  point->wrap = false;
  return row;
}

// The shared detail panel: her picture on the left, her name, stats, the price of the next
// level and the level-up button on the right.
void buildDetail(eng::Object* root, EnhancementCtrl* ctrl) {
  eng::Object* panel =
      image(root, "DetailPanel", "Sprites/Enhance/DetailPanel", {1040, 1100}, {0, 240})->object();
  eng::Object* detail = container(panel, enh::kChar, {1040, 1100});

  eng::Image* picture = decor(detail, enh::kCharImage, "", {456, 760}, {-262, -60});
  // Pictures of other proportions are fitted inside 456 by 760 rather than stretched.
  picture->preserveAspect = true;
  picture->object()->addComponent<eng::Animator>()->controller = charImageController();
  // Until someone is chosen, the alcove says what to do.
  eng::Label* hint = outlined(detail, "Hint", "タップした\nサキュバスが\nここに立ちます",
                              {400, 240}, {-262, 40}, 40, kGold);
  // Sits on the detail container, not on the picture or the hint, so the component is on neither
  // the object it watches nor the one it switches.
  auto* showHint = detail->addComponent<ShowWith>();
  // What counts is whether the picture's object is active, not whether it has a sprite: an active
  // but blank picture still hides the hint.
  showHint->leader = picture->object();
  showHint->followers.emplace_back(hint->object());
  showHint->opposite = true;

  eng::Label* name = outlined(detail, enh::kCharText, "", {470, 80}, {250, 455}, 50);
  name->wrap = false;

  // The right-hand column stacks without overlap, in the detail container's coordinates: stats
  // from 390 down to -10, price from -25 to -215, button from -251 to -385. The four rows are 92
  // tall at steps of 100, which leaves gaps of 8.
  eng::Object* status = container(detail, enh::kNowStatus, {460, 400}, {250, 190});
  statRow(status, enh::kExperience, "レベル", 150);
  statRow(status, enh::kProfit, "収益倍率", 50);
  statRow(status, enh::kCommunication, "時短(秒)", -50);
  statRow(status, enh::kSkill, "スキル", -150);

  eng::Object* cost =
      decor(detail, "CharStatus", "Sprites/Enhance/CostPlate", {470, 190}, {250, -120})->object();
  eng::Label* line = label(cost, "Text", "", {430, 170}, {0, 0}, 36, kInkBrown);
  line->alignment = eng::TextAlign::MiddleCenter;
  line->bold = true;

  // Made before its cover, which has the same size and position and must come later among the
  // children to lie on top. Move or resize the two together.
  eng::Button* levelUp = button(detail, enh::kStrengthenButton, "Sprites/UI/ButtonLarge",
                                {470, 134}, {250, -318}, "レベルアップ", 46, ButtonDown::SE::NONE);
  levelUp->onClick.add(ctrl, &EnhancementCtrl::buttonEnhancement);
  // Drawn over the button and taking its taps: no one chosen yet, her highest level, or too
  // little gold.
  image(detail, enh::kStrengthenButtonMask, "Sprites/Enhance/ButtonCover", {470, 134}, {250, -318});
}

void buildGrid(eng::Object* root) {
  eng::Object* frame =
      decor(root, "GridFrame", "Sprites/Enhance/GridFrame", {1080, 330}, {0, -520})->object();
  outlined(frame, "Caption", "強化するサキュバスを選んでください", {640, 50}, {0, 138}, 32, kGold);
  eng::Object* view = container(root, enh::kScrollView, kViewSize, {0, -530});
  view->addComponent<eng::Image>();  // no sprite: catches the drags between the icons
  auto* scroll = view->addComponent<eng::ScrollView>();
  eng::Object* content = container(view, enh::kContent, {kViewSize.x, kCell.y});
  // With the pivot at the top centre and y at half the view's height (103), the content's top edge
  // meets the view's top edge. Extra height then grows downwards, and the first row stays where it
  // is.
  content->setPivot({0.5f, 1});
  content->setAnchoredPosition({0, kViewSize.y / 2});
  auto* grid = content->addComponent<GridLayout>();
  grid->columns = kColumns;
  grid->cell = kCell;
  grid->padding = kGridPadding;
  scroll->content = content;

  // A single icon is built here, however many succubi there are, with its data component already
  // attached.
  eng::Image* icon = image(content, enh::kSuccubusIcon, "", kIconSize);
  icon->preserveAspect = true;
  icon->object()->addComponent<SuccubusIconData>();

  for (auto [name, sprite, y, dir] :
       {std::tuple{enh::kHeadArrow, "Sprites/Enhance/ArrowUp", -390.0f, 1.0f},
        std::tuple{enh::kBottomArrow, "Sprites/Enhance/ArrowDown", -664.0f, -1.0f}}) {
    // At the tray's right end, clear of its caption.
    eng::Object* arrow = decor(root, name, sprite, {110, 56}, {462, y})->object();
    // The sign of dir sends each arrow away from the icons: the upper one bobs 8 units up, the
    // lower one 8 down, half a second each way. The view spans -427 to -633 and the arrows start
    // just outside it, so bobbing inwards would cover icons.
    auto* bob = arrow->addComponent<MoveLoop>();
    bob->upAndDown = 8 * dir;
    bob->speed = 0.5f;
  }
}

void buildSlide(eng::Object* root) {
  eng::Object* slide =
      image(root, enh::kPowerSlide, "Sprites/Enhance/SlidePanel", kSlideSize, kSlideAway)->object();
  // Added before the bar, which needs a pointer to it.
  auto* anim = slide->addComponent<eng::Animator>();
  anim->controller = slideController();
  auto* bar = slide->addComponent<PowerSlideBar>();
  bar->slideAnima = anim;
  outlined(slide, "TitleText", "強化のしくみ", {600, 80}, {-20, 360}, 48);
  eng::Label* text =
      label(slide, "Text",
            "Gを使ってサキュバスのレベルを上げましょう。\n\n"
            "収益倍率：お客さまが払うGにかかる倍率です。\n\n"
            "時短：サービスの時間が短くなる秒数です。\n\n"
            "スキル：スキルを使える回数です。\n\n"
            "レベル10で2つめのスキルと1つめの思い出、レベル20で3つめのスキルと2つめの思い出が"
            "解放されます。",
            {600, 640}, {-20, -40}, 34, kInkBrown);
  text->alignment = eng::TextAlign::UpperLeft;
  // As a child of the panel the tab travels with it. Its centre is 40 beyond the panel's right
  // edge, so with the panel away it spans canvas x -548 to -452 and can still be tapped.
  eng::Button* tab = button(slide, enh::kPowerSlideTab, "Sprites/Enhance/SlideTab", {96, 270},
                            {kSlideSize.x / 2 + 40, 0}, "", 0, ButtonDown::SE::OK_SE);
  // At 60 wide there is room for one character of size 36 to a line, so wrapping stacks the
  // caption downwards.
  outlined(tab->object(), "Label", "しくみ", {60, 200}, {-4, 0}, 36)->wrap = true;
  tab->onClick.add(bar, &PowerSlideBar::slideButton);
}

void buildResult(eng::Object* root, EnhancementCtrl* ctrl) {
  eng::Object* window = container(root, enh::kPowerUpUi, kCanvasSize);
  auto* dim = window->addComponent<eng::Image>();
  // Without this flag an image that has no sprite draws nothing, as with the grid's drag catcher;
  // here the plain colour has to show as a 70% dark veil.
  dim->drawWithoutSprite = true;
  dim->color = {0.05f, 0.0f, 0.08f, 0.7f};
  auto* result = window->addComponent<PowerUpUIWindow>();

  // Made before the window frame, so the rays shine out from behind it.
  eng::Image* rays = decor(window, "Rays", "Sprites/Fx/Rays", {1100, 1100}, {0, 420});
  rays->color = {1, 0.9f, 0.7f, 0.85f};
  rays->object()->addComponent<eng::Animator>()->controller = maingame::raysController();

  eng::Object* frame =
      image(window, "Window", "Sprites/Enhance/ResultWindow", {960, 1480}, {0, -40})->object();
  result->tachieImage = decor(frame, "TachieImage", "", {420, 700}, {0, 330});
  result->tachieImage->preserveAspect = true;
  decor(frame, "Ribbon", "Sprites/Enhance/ResultRibbon", {860, 180}, {0, 690});
  outlined(frame, "TitleText", "レベルアップ！", {700, 100}, {0, 700}, 70);
  result->succubusName = outlined(frame, "SuccubusName", "", {800, 80}, {0, -112}, 54);

  // Describes one before-and-after line. The two pointers lead to the result component's own refs,
  // so the loop below stores each new label straight into the window's fields.
  struct Row {
    const char* name;
    const char* caption;
    eng::Ref<eng::Label>* before;
    eng::Ref<eng::Label>* after;
  };
  const Row rows[] = {
      {"LevelRow", "レベル", &result->experienceBefore, &result->experienceAfter},
      {"ProfitRow", "収益倍率", &result->profitBefore, &result->profitAfter},
      {"CommunicationRow", "時短(秒)", &result->communicationBefore, &result->communicationAfter},
  };
  // The rows land at -195, -290 and -385, each 90 tall with a gap of 5. The last one ends at -430,
  // just above the skill news, which begins at -438; a fourth row would run into it.
  float y = -195;
  for (const Row& r : rows) {
    eng::Object* row =
        decor(frame, r.name, "Sprites/Enhance/ResultRow", {800, 90}, {0, y})->object();
    label(row, "Caption", r.caption, {220, 60}, {-270, 2}, 36, kInkBrown)->bold = true;
    *r.before = outlined(row, "Before", "", {170, 64}, {-40, 2}, 44, kMuted);
    decor(row, "Arrow", "Sprites/Enhance/ResultArrow", {80, 56}, {90, 0});
    *r.after = outlined(row, "After", "", {170, 64}, {250, 2}, 50, kGold);
    y -= 95;
  }
  result->skillGet = outlined(frame, "SkillGet", "", {700, 80}, {0, -478}, 56, kPink);
  result->skillText2 = label(frame, "SkillText2", "", {700, 54}, {0, -540}, 38, kInkBrown);
  result->skillText2->bold = true;
  result->skillText3 = label(frame, "SkillText3", "", {700, 54}, {0, -590}, 38, kInkBrown);
  result->skillText3->bold = true;

  // Comes after the frame, so the sparkles twinkle over the window's edges too.
  eng::Object* sparkles = container(window, "Sparkles", kCanvasSize);
  const eng::Vec2 spots[] = {{-400, 640}, {380, 700}, {-430, 120},  {420, 260},
                             {-150, 860}, {200, 820}, {-380, -620}, {400, -500}};
  // The bound repeats the number of spots above; change both together, as a larger bound would
  // read past the array.
  for (int i = 0; i < 8; ++i) {
    eng::Image* s = decor(sparkles, "Sparkle" + std::to_string(i + 1), "Sprites/UI/Sparkle",
                          {96, 96}, spots[i]);
    auto* twinkle = s->object()->addComponent<eng::Animator>();
    twinkle->controller = maingame::sparkleController();
    // Starts each sparkle an eighth of the cycle after the one before: the first at 0, the fifth
    // at 0.5. Without the offset all would twinkle in step.
    twinkle->play("Twinkle", 0, float(i) / 8.f);
  }

  eng::Button* close = closeButton(frame, enh::kPowerUpCloseButton, "Sprites/UI/ButtonSmall",
                                   {360, 130}, {0, -668}, "とじる", 48);
  // Closed at one of her story levels, the window gives way to her recollection.
  close->onClick.add(result, &PowerUpUIWindow::uiClose);
  // One tap has two handlers: the window's own close is added first, the recollection second.
  close->onClick.add(ctrl, &EnhancementCtrl::adventureReproducing);
}

}  // namespace

void buildEnhancementScene(eng::Scene& s) {
  eng::Object* root = canvasRoot(s, enh::kRoot, kMenuSortingOrder);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(root, "Background", "Sprites/Enhance/Background", kCanvasSize);
  auto* ctrl = root->addComponent<EnhancementCtrl>();

  buildHeader(root);
  buildDetail(root, ctrl);
  buildGrid(root);
  // Made before the help panel and the result window, so both can cover it.
  eng::Button* back = closeButton(root, enh::kBackButton, "Sprites/UI/ButtonBack", {220, 110},
                                  {-400, -855}, "もどる", 40);
  clearOfArrow(back);
  back->onClick.add(ctrl, &EnhancementCtrl::buttonRemoveScene);
  buildSlide(root);
  buildResult(root, ctrl);

  // Built from the scene itself rather than below this screen's root.
  loadingCover(s, enh::kLoading);
}

}  // namespace scenes

// The shop floor's skill parts: the skill circle with its cut-in, and each table's skill
// button, buff icons with their glows, and slot machine; with the animations they play.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/names/MainGameNames.h"
#include "game/service/CommonSkills.h"
#include "game/service/DropSlot.h"
#include "game/service/SkillCircle.h"
#include "game/service/SkillWindow.h"
#include "game/shop/MainGameCtrl.h"
#include "scenes/MainGameParts.h"
#include "scenes/Widgets.h"

namespace scenes::maingame {

namespace {

constexpr eng::Color kGold{1, 0.86f, 0.36f, 1};
constexpr int kSuccubusCount = 12;
constexpr eng::Color kPink{1, 0.72f, 0.86f, 1};
constexpr eng::Vec2 kEntrySize{860, 150};
constexpr eng::Vec2 kReelSize{70, 90};
// Reel centres on the slot machine (relative to its centre, y up).
constexpr float kReelX[3] = {-72, 0, 72};
constexpr float kReelY = 0;
// The buff glows, tinted from the white light.
constexpr eng::Color kYellowGlow{1, 0.82f, 0.2f, 1};
constexpr eng::Color kRedGlow{1, 0.25f, 0.3f, 1};
constexpr eng::Color kGreenGlow{0.3f, 1, 0.5f, 1};

eng::Label* bold(eng::Label* l, eng::Color outline = kOutlinePurple) {
  l->bold = true;
  l->outline = outline;
  return l;
}

}  // namespace

SkillCircle* buildSkillCircle(eng::Object* parent, MainGameCtrl* shop) {
  eng::Object* root = container(parent, names::main_game::kSkillCircle, kCanvasSize);
  ownLayer(root, kDialogOrder);
  auto* circle = root->addComponent<SkillCircle>();
  root->addComponent<eng::Animator>()->controller = skillCircleController();
  circle->floor = shop;
  for (int id = 1; id <= kSuccubusCount; ++id)
    circle->skillSuccubusIconList.push_back(numberedKey("Sprites/Succubus/Icon", id));
  circle->lockedPlate = "Sprites/Skill/EntryLocked";

  // The backdrop takes every tap that misses the circle: the floor waits behind it.
  panel(root, "Backdrop", {0.05f, 0.0f, 0.08f, 0.72f}, kCanvasSize);

  eng::Object* ring = container(root, names::main_game::kCircle, kCanvasSize);
  const eng::Vec2 centre{0, 330};
  decor(ring, "Glow", "Sprites/Fx/Glow", {900, 900}, centre)->color = {0.85f, 0.4f, 1, 0.55f};
  decor(ring, "Plate", "Sprites/Skill/Circle", {640, 640}, centre);
  eng::Image* bar = decor(ring, "CircleBar", "Sprites/Skill/CircleBar", {640, 640}, centre);
  bar->fillMethod = eng::FillMethod::Radial360;
  bar->setFillAmount(0);
  decor(ring, "SkillIcon", "", {240, 240}, centre);
  bold(label(ring, "Title", "スキル", {400, 70}, centre + eng::Vec2{0, 370}, 56,
             eng::Color::white()),
       {0.16f, 0.05f, 0.22f, 1});

  // The three entries stacked under the circle, each with the points it needs; their texts
  // draw over them.
  void (SkillCircle::*press[3])() = {&SkillCircle::pushSkillButton1, &SkillCircle::pushSkillButton2,
                                     &SkillCircle::pushSkillButton3};
  const char* plates[3] = {"Sprites/Skill/EntryRoulette", "Sprites/Skill/EntrySkill",
                           "Sprites/Skill/EntrySkill"};
  for (int i = 0; i < 3; ++i) {
    const eng::Vec2 at{0, -120.f - 180.f * float(i)};
    eng::Button* b = button(ring, "SkillButton" + std::to_string(i + 1), plates[i], kEntrySize, at,
                            "", 0, ButtonDown::SE::NONE);
    b->onClick.add(circle, press[i]);
    circle->entryPlates[std::size_t(i)] = b->object()->getComponent<eng::Image>();
    circle->openPlates[std::size_t(i)] = plates[i];
    for (int p = 0; p <= i; ++p)
      decor(b->object(), "Cost" + std::to_string(p + 1), "Sprites/UI/SkillPoint", {40, 40},
            {330.f - 44.f * float(i - p), 3});
  }
  eng::Object* texts = container(ring, names::main_game::kSkillText, kCanvasSize);
  for (int i = 0; i < 3; ++i) {
    const eng::Vec2 at{0, -120.f - 180.f * float(i)};
    eng::Label* text = label(texts, "SkillText" + std::to_string(i + 1), "", {560, 130},
                             at + eng::Vec2{30, 3}, 40);
    bold(text)->wrap = false;
    text->alignment = eng::TextAlign::MiddleLeft;
  }

  // The Back key presses it too.
  eng::Button* back = closeButton(root, names::main_game::kBackButton, "Sprites/UI/ButtonSmall",
                                  {360, 130}, {0, -720}, "もどる", 38);
  back->onClick.add(shop, &MainGameCtrl::skillCloseBoard);

  // The cut-in: her standing picture sweeps across a slanted band with the skill's name.
  eng::Object* cut = container(root, names::main_game::kCutInPanel, kCanvasSize);
  cut->addComponent<eng::Animator>()->controller = cutInController();
  panel(cut, "Dim", {0.03f, 0.0f, 0.06f, 0.7f}, kCanvasSize);
  decor(cut, "CutInBand", "Sprites/Skill/CutInBand", {1080, 640}, {0, 60});
  decor(cut, "Flash", "Sprites/Fx/Glow", {600, 600}, {-200, 160})->color = {1, 0.95f, 0.85f, 0};
  decor(cut, names::main_game::kCutInImage, "", {720, 1080}, {-230, 60});
  eng::Label* name = label(cut, "CutInName", "", {620, 90}, {230, -150}, 64, kGold);
  bold(name)->wrap = false;
  circle->cutInName = name;
  bold(label(cut, "CutInCaption", "スキル発動！", {560, 60}, {260, -60}, 40, kPink))->wrap = false;
  cut->setActive(false);
  return circle;
}

eng::Object* buildSlotMask(eng::Object* parent) {
  eng::Image* mask = panel(parent, "SlotMaskWindow", {0.05f, 0.0f, 0.08f, 0.5f}, kCanvasSize);
  ownLayer(mask->object(), kMaskOrder);
  mask->object()->setActive(false);
  return mask->object();
}

void buildTableSkills(eng::Object* slot, int table, ShopFloor* floor, SkillCircle* circle,
                      eng::Object* slotMask) {
  auto* window = slot->addComponent<SkillWindow>();
  window->floor = floor;
  window->skillCircle = circle;
  auto* skills = slot->addComponent<CommonSkills>();
  skills->floor = floor;
  skills->slotMaskWindow = slotMask;

  // The buffs stand on the table's outer edge, each over its glow: she serves on the inner side
  // (on the left of the odd tables, which are mirrored).
  const float outerSide = table % 2 == 1 ? 1.f : -1.f;
  eng::Object* boost = container(slot, names::main_game::kBoost, {72, 220},
                                 kTableFromSlot + eng::Vec2{170 * outerSide, 20});
  ownLayer(boost, kOverFloorOrder);
  struct Buff {
    const char* name;
    const char* sprite;
    eng::Color glow;
    eng::ObjectRef CommonSkills::*effect;
    float y;
  };
  const Buff buffs[] = {
      {"UpCoin", "Sprites/Fx/BoostCoin", kYellowGlow, &CommonSkills::effYellow, 74},
      {"upAttribute", "Sprites/Fx/BoostAttr", kRedGlow, &CommonSkills::effRed, 0},
      {"upTime", "Sprites/Fx/BoostTime", kGreenGlow, &CommonSkills::effGreen, -74},
  };
  for (const Buff& b : buffs) {
    eng::Image* glow =
        decor(boost, std::string(b.name) + "Glow", "Sprites/Fx/Glow", {150, 150}, {0, b.y});
    glow->color = b.glow;
    glow->object()->addComponent<eng::Animator>()->controller = buffGlowController();
    glow->object()->setActive(false);
    skills->*b.effect = glow->object();
    decor(boost, b.name, b.sprite, {72, 72}, {0, b.y})->setEnabled(false);
  }

  // The skill button floats above her head, on the inner side of the table; lit in its halo
  // ("SkillOk") while she has points she has not yet looked at.
  const eng::Vec2 buttonAt{-235 * outerSide, 110};
  eng::Button* button = scenes::button(slot, "SkillButton", "Sprites/Skill/SkillButton", {120, 120},
                                       buttonAt, "", 0, ButtonDown::SE::NONE);
  button->onClick.add(window, &SkillWindow::pressedSuccubusButton);
  ownLayer(button->object(), kOverFloorOrder);
  window->skillButton = button->object();
  eng::Image* ok =
      decor(slot, names::main_game::kSkillOk, "Sprites/Skill/SkillButtonLit", {180, 180}, buttonAt);
  ok->object()->addComponent<eng::Animator>()->controller = buffGlowController();
  ownLayer(ok->object(), kOverFloorOrder);
  ok->object()->setActive(false);
  slot->getComponent<DropSlot>()->skillIsUsable = ok->object();

  // The slot machine rises over the customer, above the roulette's mask.
  eng::Object* game =
      container(slot, names::main_game::kSlotGame, {300, 300}, kSeatFromSlot + eng::Vec2{0, 110});
  ownLayer(game, kMaskOrder + 1);
  eng::Image* machine =
      decor(game, names::main_game::kSlotGameImage, "Sprites/Skill/SlotMachine", {300, 300});
  for (int r = 0; r < 3; ++r)
    decor(machine->object(), "Reel" + std::to_string(r + 1), "Sprites/Skill/ReelSeven", kReelSize,
          {kReelX[r], kReelY});
  // Sparkles burst over the cabinet when the sevens line up.
  eng::Object* light = container(machine->object(), "WinLight", {300, 300});
  const eng::Vec2 sparkles[] = {{-110, 120}, {120, 100}, {0, -40}, {-130, -90}, {125, -110}};
  for (int i = 0; i < 5; ++i)
    decor(light, "Sparkle" + std::to_string(i + 1), "Sprites/UI/Sparkle", {96, 96}, sparkles[i])
        ->object()
        ->addComponent<eng::Animator>()
        ->controller = sparkleController();
  machine->object()->addComponent<eng::Animator>()->controller = slotGameController();

  eng::Object* payout =
      container(game, names::main_game::kGetSlotMoneyAnimation, {340, 90}, {0, 190});
  payout->addComponent<eng::Animator>()->controller = slotPayoutController();
  decor(payout, "Coin", "Sprites/UI/IconGold", {72, 72}, {-120, 0});
  eng::Label* money =
      label(payout, names::main_game::kMoneySlotAnimationText, "", {260, 80}, {40, 0}, 56, kGold);
  bold(money)->wrap = false;
  payout->setActive(false);
  game->setActive(false);
}

}  // namespace scenes::maingame

/*
 * Builds the shop floor as one object tree and wires its components together. buildMainGameScene
 * makes the canvas and status bar, then puts a MainGameCtrl on the main object and shares that one
 * pointer with the register, the roster, the clear board, the skill circle, the ad dialog and the
 * drop slots. Order matters: whatever takes a pointer is built after the thing it points to, and
 * the tables are registered only once their slots and chairs exist. What draws over what is
 * decided by the layer numbers in MainGameParts.h, not by the nesting alone.
 */
#include "scenes/MainGameScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/names/MainGameNames.h"
#include "game/navigation/MenuSidebar.h"
#include "game/service/DropSlot.h"
#include "game/service/RosterSlot.h"
#include "game/service/RosterTabs.h"
#include "game/service/SuccubusFigures.h"
#include "game/service/TableBuffs.h"
#include "game/shop/MainGameCtrl.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/QuitOnBack.h"
#include "game/shop/Register.h"
#include "game/shop/StatusBar.h"
#include "game/shop/TutorialDialog.h"
#include "scenes/MainGameParts.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace maingame;

namespace {

// Wrapping is off so that a long amount stays on one line instead of breaking inside its box;
// buildClearBoard switches it back on for its message.
eng::Label* outlined(eng::Object* parent, std::string name, std::string text, eng::Vec2 size,
                     eng::Vec2 pos, int fontSize, eng::Color color = eng::Color::white()) {
  eng::Label* l = label(parent, std::move(name), std::move(text), size, pos, fontSize, color);
  l->bold = true;
  l->outline = kOutlinePurple;
  l->wrap = false;
  return l;
}

// Gold marks sums of money and the clear message; kCaption is for the small headings and the
// recovery line under the stamina.
constexpr eng::Color kGold{1, 0.86f, 0.36f, 1};
constexpr eng::Color kCaption{0.93f, 0.82f, 0.95f, 1};

// The strip at the top (canvas y 1720..1920): gold, the stage target, stamina.
StatusBar* buildStatusBar(eng::Object* canvas) {
  eng::Object* top = container(canvas, "TopField", kCanvasSize);
  // Created before names::main_game::kMainCtrl, whose first activation fills it in; drawn above the
  // floor.
  ownLayer(top, kStatusOrder);
  // Positions count from the canvas centre: 860 ± 100 gives 760 to 960, the top 200 units of the
  // 1920-high canvas.
  eng::Object* bar =
      image(top, "StatusBar", "Sprites/UI/StatusBar", {1080, 200}, {0, 860})->object();
  auto* status = bar->addComponent<StatusBar>();

  outlined(bar, "MoneyCaption", "所持金", {300, 40}, {-250, 58}, 28, kCaption);
  decor(bar, "IconGold", "Sprites/UI/IconGold", {80, 80}, {-450, -12});
  eng::Label* money =
      outlined(bar, names::main_game::kMoneyText, "0G", {300, 72}, {-240, -14}, 52, kGold);
  // The box spans x −390 to −90, just right of the coin, which ends at −410. Right alignment keeps
  // the last character in place while a growing sum extends towards the coin.
  money->alignment = eng::TextAlign::MiddleRight;

  outlined(bar, "TargetCaption", "目標金額", {240, 40}, {30, 58}, 28, kCaption);
  outlined(bar, names::main_game::kMoneyLimitText, "", {240, 64}, {30, -14}, 42);

  outlined(bar, "StaminaCaption", "スタミナ", {280, 40}, {365, 58}, 28, kCaption);
  decor(bar, "IconStamina", "Sprites/UI/IconStamina", {80, 80}, {245, -2});
  eng::Label* stamina =
      outlined(bar, names::main_game::kStaminaNameText, "", {200, 60}, {395, 4}, 44);
  // Left alignment keeps the text against its icon whatever its length: the icon ends at x 285 and
  // this box starts at 295.
  stamina->alignment = eng::TextAlign::MiddleLeft;
  outlined(bar, names::main_game::kUpToStaminaRecovery, "", {300, 40}, {375, -56}, 28, kCaption);
  return status;
}

// The cash register on its counter at the top left of the hall.
void buildRegister(eng::Object* field, ShopFloor* floor) {
  decor(field, "Counter", "Sprites/Shop/Counter", {340, 200}, {-370, 435});

  // The group's centre at y 620 puts the body at 495 to 665, its foot overlapping the counter's
  // top edge at 535, and the top part at 655 to 765, overlapping the body by 10. Move the counter
  // and this group together.
  eng::Object* reg = container(field, "Register", {260, 300}, {-370, 620});
  reg->addComponent<eng::Image>();  // no sprite: only takes the tap
  auto* r = reg->addComponent<Register>();
  r->floor = floor;
  reg->addComponent<eng::Button>()->onClick.add(r, &Register::tapRegister);

  eng::Image* body = decor(reg, "RegisterBody", "Sprites/Shop/RegisterBody0", {230, 170}, {0, -40});
  body->object()->addComponent<eng::Animator>()->controller = registerBodyController();
  eng::Image* head = decor(reg, "RegisterTop", "Sprites/Shop/RegisterTop0", {230, 110}, {0, 90});
  head->object()->addComponent<eng::Animator>()->controller = registerTopController();
  r->registerObj = body->object();
  r->registerTopObj = head->object();
  // Both lists run in the same grade order, and entry 0 of each is the picture its part was built
  // with above.
  r->registerGrade = {"Sprites/Shop/RegisterBody0", "Sprites/Shop/RegisterBody1",
                      "Sprites/Shop/RegisterBody2"};
  r->registerTopGrade = {"Sprites/Shop/RegisterTop0", "Sprites/Shop/RegisterTop1",
                         "Sprites/Shop/RegisterTop2"};

  // The bar is a child of the hall, not of the register, so its position is in the hall's frame,
  // over the counter's front.
  eng::Object* bar =
      decor(field, "RegisterBar", "Sprites/UI/BarBack", {240, 34}, {-370, 420})->object();
  // The fill is as large as its back and is revealed by a fraction, so progress is a number to set
  // and not a size to change.
  eng::Image* fill = decor(bar, "BarImage", "Sprites/UI/BarFill", {240, 34});
  fill->fillMethod = eng::FillMethod::Horizontal;
  fill->setFillAmount(0);
  bar->setActive(false);  // shown once a tap has started filling it
  r->registerBar = bar;
  r->barImage = fill;

  eng::Object* payout = container(field, "RegisterMoney", {300, 70}, {-150, 640});
  r->getMoneyAnimation = payout;
  r->getMoneyText = outlined(payout, "Text", "", {300, 70}, {}, 50, kGold);
}

// The tables with their chairs, one set per table (the stage decides how many show).
void buildChairs(eng::Object* field) {
  // The list is centred on the hall at full canvas size, so the kTables centres can be used as
  // they are.
  eng::Object* chairs = container(field, names::main_game::kChairList, kCanvasSize);
  for (int i = 0; i < kTableCount; ++i) {
    eng::Object* set = container(chairs, "Chair" + std::to_string(i + 1), kTableSize, kTables[i]);
    decor(set, "Seat", "Sprites/Shop/Chair", kChairSize, {0, kSeatAboveTable});
    // Only the table leaves the floor's layer. It covers y −105 to 105 and the chair −20 to 170,
    // so the lower 125 of the chair's 190 units end up behind it.
    ownLayer(decor(set, "Table", "Sprites/Shop/TableFree", kTableSize)->object(), kOverFloorOrder);
  }
}

eng::Object* buildSideMenu(eng::Object* canvas) {
  eng::Object* menu = container(canvas, names::main_game::kSideMenu, kCanvasSize);
  ownLayer(menu, kStatusOrder);
  auto* sidebar = menu->addComponent<MenuSidebar>();
  sidebar->tabClosedSprite = "Sprites/UI/SideTab";
  sidebar->tabOpenSprite = "Sprites/UI/SideTabOpen";

  // At x 480 and 120 wide, the tab touches the right edge at 540. Its lower edge, 680 − 90 = 590,
  // is also the top of the first icon, so the opened column starts right below it.
  button(menu, names::main_game::kTab, sidebar->tabClosedSprite, {120, 180}, {480, 680}, "", 0,
         ButtonDown::SE::OK_SE)
      ->onClick.add(sidebar, &MenuSidebar::openSideBarOrClose);

  // The icons rest just past the right edge (x 120 from the group) and slide to x −120.
  eng::Object* icons = container(menu, names::main_game::kSideIcon, {0, 0}, {540, 0});
  struct Icon {
    const char* name;
    const char* sprite;
    void (MenuSidebar::*move)();
  };
  // Listed from top to bottom. A new entry needs only a name, a sprite and a MenuSidebar method;
  // the loop below places it and connects its tap.
  const Icon list[] = {
      {"UnitIcon", "Sprites/UI/SideUnit", &MenuSidebar::toMoveUnitOrganization},
      {"EnhanceIcon", "Sprites/UI/SideEnhance", &MenuSidebar::toEnhancementMove},
      {"MapIcon", "Sprites/UI/SideMap", &MenuSidebar::toMoveMap},
      {"BookIcon", "Sprites/UI/SideBook", &MenuSidebar::toMovePictureBook},
      {"OptionIcon", "Sprites/UI/SideOption", &MenuSidebar::toMoveOption},
  };
  float y = 500;
  for (const Icon& icon : list) {
    button(icons, icon.name, icon.sprite, {180, 180}, {120, y}, "", 0, ButtonDown::SE::OK_SE)
        ->onClick.add(sidebar, icon.move);
    // The icons land at y 500, 305, 110, −85 and −280, which leaves 15 between pictures 180 high.
    y -= 195;
  }
  return menu;
}

// The roster: five attribute tabs over one row of succubus slots.
void buildRoster(eng::Object* ctrl, RosterTabs* roster) {
  // −745 ± 215 gives −960 to −530: the panel stands on the canvas's bottom edge and ends 15 below
  // the front tables, whose lower edge is at −515.
  eng::Object* area =
      image(ctrl, names::main_game::kBottomArea, "Sprites/UI/RosterPanel", {1080, 430}, {0, -745})
          ->object();
  struct Tab {
    const char* name;
    const char* sprite;
    void (RosterTabs::*press)();
  };
  const Tab tabs[] = {
      {names::main_game::kNoBottomTab, "Sprites/UI/TabNone", &RosterTabs::pressedNoAttributeButton},
      {names::main_game::kFireBottomTab, "Sprites/UI/TabFire",
       &RosterTabs::pressedFireAttributeButton},
      {names::main_game::kWindBottomTab, "Sprites/UI/TabWind",
       &RosterTabs::pressedWindAttributeButton},
      {names::main_game::kWaterBottomTab, "Sprites/UI/TabWater",
       &RosterTabs::pressedWaterAttributeButton},
      {names::main_game::kOtherBottomTab, "Sprites/UI/TabOther",
       &RosterTabs::pressedOtherAttributeButton},
  };
  // Five tabs of 200 with a step of 208 sit at −416, −208, 0, 208 and 416, symmetric about the
  // panel's centre.
  float x = -416;
  for (const Tab& tab : tabs) {
    button(area, tab.name, tab.sprite, {200, 90}, {x, 150}, "", 0, ButtonDown::SE::OK_SE)
        ->onClick.add(roster, tab.press);
    x += 208;
  }

  // Empty frames show where the page's succubi go.
  eng::Object* frames = container(area, "SlotFrames", {1040, 200}, {0, -40});
  for (int i = 0; i < 5; ++i)
    decor(frames, "Frame" + std::to_string(i + 1), "Sprites/UI/SlotFrame", {180, 180},
          {-410.f + 205.f * float(i), 0});

  eng::Object* slots = container(area, names::main_game::kBottomSlot, {1040, 200}, {0, -40});
  // Start and spacing repeat the frames' −410 and 205, and both containers share one position, so
  // each slot falls on its frame. Change the two sets of numbers together.
  auto* row = slots->addComponent<RowLayout>();
  row->start = {-410, 0};
  row->spacing = 205;

  // The template: the roster clones it once per joined succubus, then switches it off.
  eng::Image* icon = image(slots, names::main_game::kSlot, "", {170, 170}, {-410, 0});
  auto* drag = icon->object()->addComponent<RosterSlot>();
  eng::Image* mask =
      image(icon->object(), names::main_game::kSlotMask, "Sprites/UI/SlotMask", {180, 180});
  // The mask is larger than the icon it covers, so it must let touches through for the icon's own
  // drag to begin. The component is switched off, not the object.
  mask->raycastTarget = false;
  mask->setEnabled(false);
  // Pointers to the three separate fields let the loop fill them in order, at x −44, 0 and 44.
  eng::ObjectRef* points[] = {&drag->skillPoint1, &drag->skillPoint2, &drag->skillPoint3};
  for (int i = 0; i < 3; ++i) {
    eng::Image* p = decor(icon->object(), "SkillPoint" + std::to_string(i + 1),
                          "Sprites/UI/SkillPoint", {40, 40}, {-44.f + 44.f * float(i), -74});
    p->object()->setActive(false);
    *points[i] = p->object();
  }
}

eng::Object* buildClearBoard(eng::Object* ctrl, MainGameCtrl* shop) {
  eng::Object* board = container(ctrl, names::main_game::kStageClearBoard, kCanvasSize);
  // On the dialogs' layer, 20, so the board draws above the mask at 10.
  ownLayer(board, kDialogOrder);
  eng::Object* frame =
      image(board, "Board", "Sprites/UI/ClearBoard", {900, 640}, {0, 80})->object();
  eng::Label* text =
      outlined(frame, names::main_game::kStageClearText, "", {760, 200}, {0, -20}, 56, kGold);
  // outlined() turned wrapping off; this box is 200 high to hold more than one line.
  text->wrap = true;
  button(frame, "StoryButton", "Sprites/UI/ButtonLarge", {520, 148}, {0, -250}, "ストーリーへ", 56,
         ButtonDown::SE::OK_SE)
      ->onClick.add(shop, &MainGameCtrl::pushNextStageButton);
  return board;
}

}  // namespace

void buildMainGameScene(eng::Scene& s) {
  // These templates feed both the customer pattern and the drop slots, so they come first. The
  // struct itself ends with this function: a builder that takes it by reference must copy what it
  // keeps.
  FigureTemplates figures = buildFigureTemplates(s);

  eng::Object* canvas = canvasRoot(s, names::main_game::kMainCanvas, kFloorOrder);
  StatusBar* status = buildStatusBar(canvas);

  eng::Object* ctrl = container(canvas, names::main_game::kMainCtrl, kCanvasSize);
  // The controller fills the opened succubi before the roster beside it builds its slots.
  auto* shop = ctrl->addComponent<MainGameCtrl>();
  auto* roster = ctrl->addComponent<RosterTabs>();
  ctrl->addComponent<QuitOnBack>()->floor = shop;
  // Shop and roster point at each other, so both components must exist before either link is set.
  roster->floor = shop;
  shop->rosterTabs = roster;
  shop->statusBar = status;

  eng::Object* field =
      image(ctrl, names::main_game::kMainField, "Sprites/Shop/Opening", kCanvasSize)->object();
  decor(field, names::main_game::kDoor, "Sprites/Shop/Door", {240, 340}, {0, 540});
  buildRegister(field, shop);
  buildChairs(field);

  eng::Object* dropSlots = container(field, "DropSlot", kCanvasSize);
  // Customers walk to (table x × 0.5, table y − 100) in their own container: stretched twice
  // as wide over the tables' frame, that lands them on their table's chair.
  eng::Object* customers = container(field, names::main_game::kCustomers, kCanvasSize);
  // Worked for table 1, whose drop slot is at (325, 325): x 325 × 0.5 = 162.5 is drawn at 162.5 ×
  // 2 = 325, and y 325 − 100 = 225 is the chair's 150 + 75. Anything placed in here is also drawn
  // twice as wide unless it undoes the scale itself.
  customers->setLocalScale({2, 1, 1});

  buildRoster(ctrl, roster);
  buildCustomerPattern(ctrl, figures);
  buildClearBoard(ctrl, shop);
  // Built ahead of the drop slots because each table's skill parts take this pointer.
  SkillCircle* circle = buildSkillCircle(ctrl, shop);

  eng::Image* mask =
      panel(ctrl, names::main_game::kMaskWindow, {0.05f, 0.0f, 0.08f, 0.6f}, kCanvasSize);
  ownLayer(mask->object(), kMaskOrder);

  Dialogs dialogs = buildDialogs(ctrl);
  // Each builder returns the root that carries its dialog component, so the lookup needs no search
  // by name, and the tutorial is reached although its root starts switched off.
  shop->newAdventurerDialog = dialogs.newCharacter->getComponent<NewAdventurerDialog>();
  shop->newSuccubusDialog = dialogs.newSuccubus->getComponent<NewSuccubusDialog>();
  shop->tutorialDialog = dialogs.tutorial->getComponent<TutorialDialog>();
  shop->adBonusDialog = dialogs.advertising->getComponent<AdBonusDialog>();
  shop->adBonusDialog->floor = shop;
  // One roulette mask is made here and shared by all the tables.
  buildDropSlots(dropSlots, figures, shop, circle, buildSlotMask(ctrl));
  // The two halves of a table are paired by number: child i of the slot list goes with Chair i +
  // 1, so i = 0 joins Table1 to Chair1. The path must spell the names buildChairs gave, and the
  // call order is the table order.
  for (int i = 0; i < kTableCount; ++i)
    shop->addTable(dropSlots->child(std::size_t(i))->getComponent<DropSlot>(),
                   field->find("ChairList/Chair" + std::to_string(i + 1) + "/Table")
                       ->getComponent<eng::Image>());

  // The menu hangs from the canvas beside the main object, so it does not depend on that object's
  // active state.
  buildSideMenu(canvas);
  loadingCover(s, "LoadingCanvas");
}

namespace maingame {

// The slots must be the list's first children, in table order, because buildMainGameScene fetches
// them by index; another child added ahead of them would shift each pairing.
void buildDropSlots(eng::Object* list, const FigureTemplates& figures, ShopFloor* floor,
                    SkillCircle* skillCircle, eng::Object* slotMask) {
  for (int i = 0; i < kTableCount; ++i) {
    eng::Object* slot = container(list, "Table" + std::to_string(i + 1), kTableSize, dropSlotAt(i));
    auto* drop = slot->addComponent<DropSlot>();
    slot->addComponent<TableBuffs>();
    // The animator sits on the slot and pulses the bubble created below as kHeadImage.
    slot->addComponent<eng::Animator>()->controller = waitingPulseController();
    drop->floor = floor;

    // The drop target: the table and the customer behind it. It never draws.
    eng::Image* target = image(slot, "DropArea", "", {320, 350}, {0, -110});
    // Table 0's target covers y 40 to 390 and table 2's −240 to 110. They overlap from 40 to 110,
    // where table 0's order of −1 beats −2.
    ownLayer(target->object(), dropAreaOrder(i));
    drop->iconImage = target;

    // On the floor under the customer's chair.
    eng::Image* circle = decor(slot, names::main_game::kDropAnima, "Sprites/Fx/MagicCircle",
                               {360, 360}, kSeatFromSlot - eng::Vec2{0, 40});
    circle->color.a = 0;  // shows only while its controller plays
    auto* circleAnim = circle->object()->addComponent<eng::Animator>();
    circleAnim->controller = magicCircleController();
    // Switched off so the spin does not start with the slot; enabling it is what plays it.
    circleAnim->setEnabled(false);

    // The reactions burst around the customer's head, over the tables.
    const eng::Vec2 head = kSeatFromSlot + eng::Vec2{0, 170};
    eng::Image* favour =
        decor(slot, names::main_game::kServiceAnima, "Sprites/Fx/Favour", {180, 180}, head);
    ownLayer(favour->object(), kOverFloorOrder);
    // Hidden by switching the picture off, where the circle above uses zero alpha, so the picture
    // and its animator both have to be enabled for it to show.
    favour->setEnabled(false);
    auto* favourAnim = favour->object()->addComponent<eng::Animator>();
    favourAnim->controller = favourController();
    favourAnim->setEnabled(false);
    eng::Image* upset =
        decor(slot, names::main_game::kUpsetAnima, "Sprites/Fx/Upset", {180, 180}, head);
    ownLayer(upset->object(), kOverFloorOrder);
    // Same spot as the favourable reaction, but with no animator: enabling the picture is enough.
    upset->setEnabled(false);

    // Beside the customer's head, clear of the name plate and of the chair behind.
    eng::Image* waiting = decor(slot, names::main_game::kHeadImage, "Sprites/Customer/Waiting",
                                {120, 120}, kSeatFromSlot + eng::Vec2{-150, 190});
    // Left enabled, so the bubble appears together with its slot.
    ownLayer(waiting->object(), kOverFloorOrder);

    buildTableSkills(slot, i, floor, skillCircle, slotMask);

    // The tables' lists all refer to the same serving templates, ordered by succubus id − 1: id 3
    // is entry 2.
    container(slot, names::main_game::kAnimaSuccubusList)
        ->addComponent<SuccubusFigures>()
        ->succubusAnimeList = figures.serve;
    // Shown only while a customer sits here; the stage's unused tables never show one.
    slot->setActive(false);
  }
}

}  // namespace maingame

}  // namespace scenes

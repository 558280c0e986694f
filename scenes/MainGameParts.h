#pragma once
// The shop floor's layout, split by part: the floor's geometry shared by every part, the
// builders of the customer pattern, the drop slots and the dialogs, and the animation
// controllers they play.
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class MainGameCtrl;
class ShopFloor;
class SkillCircle;

namespace scenes::maingame {

// --- geometry (canvas units, y up; the floor's origin is the canvas centre (540, 960)) ---

inline constexpr int kTableCount = 7;
// Table centres relative to the floor's centre, in table-number order: two columns beside
// the carpet that customers walk down from the door (they turn sideways at their chair's
// height, behind the row of tables), and the last table to open at the carpet's end. Even
// tables have the serving succubus on their right, odd ones (mirrored) on their left, so the
// right column is odd and she always stands on the inner side.
inline constexpr std::array<eng::Vec2, kTableCount> kTables{{
    {-325, 150},   // 0: back row, left
    {325, 150},    // 1: back row, right
    {-325, -130},  // 2: middle row, left
    {325, -130},   // 3: middle row, right
    {-325, -410},  // 4: front row, left
    {325, -410},   // 5: front row, right
    {0, -410},     // 6: front row, at the end of the carpet
}};
// The customer sits behind the table, facing the hall: the chair stands this far above the
// table's centre, and the table hides the customer's lap.
inline constexpr float kSeatAboveTable = 75;
// A customer walks to its drop slot's y − 100, so the drop slot sits that far above the seat.
inline constexpr float kSeatBelowDropSlot = 100;
inline constexpr eng::Vec2 dropSlotAt(int table) {
  return {kTables[std::size_t(table)].x,
          kTables[std::size_t(table)].y + kSeatAboveTable + kSeatBelowDropSlot};
}
// Parts of a table relative to its drop slot.
inline constexpr eng::Vec2 kSeatFromSlot{0, -kSeatBelowDropSlot};
inline constexpr eng::Vec2 kTableFromSlot{0, -kSeatBelowDropSlot - kSeatAboveTable};
// On the customer's own table, relative to its centre: her name plate on the front edge and
// her bill above it, with room for the bill's bob of 12 between them.
inline constexpr eng::Vec2 kNamePlateSize{316, 64};
inline constexpr float kNamePlateOnTable = -50;
inline constexpr eng::Vec2 kBillSize{150, 150};
inline constexpr float kBillOnTable = 70;
// The serving succubus stands beside her table (mirrored to the left at odd tables), her
// skirt behind its edge.
inline constexpr eng::Vec2 kServeOffset{140, -75};

// Sizes of the sprites the floor draws.
inline constexpr eng::Vec2 kTableSize{300, 210};
inline constexpr eng::Vec2 kChairSize{170, 190};
inline constexpr eng::Vec2 kWalkSize{200, 280};
inline constexpr eng::Vec2 kSeatedSize{220, 250};
inline constexpr eng::Vec2 kServeSize{240, 320};
// Figures' pictures relative to the customer's origin (the seat, or the feet while walking).
inline constexpr eng::Vec2 kWalkBody{0, 40};
inline constexpr eng::Vec2 kSeatedBody{0, 85};

// Drawing layers of the floor, all below the drag icon (2): the hall with its chairs, the
// customers and the roster; over them the tables (which hide the seated customers' laps) and
// what floats above the heads (name plates, bubbles, the payment icon), so that a plate is
// never hidden by the table of the row behind; then the status bar and the side menu. The
// mask and the dialogs draw above the drag icon.
inline constexpr int kFloorOrder = -4;
// The tables' drop targets, between the floor and the tables: a back table's reaches down over
// the head of the customer in front, as its picture covers it, so the rows further back sort
// higher and take a drop where the two meet; a row with no customer takes none.
inline constexpr int dropAreaOrder(int table) {
  return table < 2 ? -1 : table < 4 ? -2 : -3;
}
inline constexpr int kOverFloorOrder = 0;
inline constexpr int kStatusOrder = 1;
inline constexpr int kMaskOrder = 10;
inline constexpr int kDialogOrder = 20;

// --- builders ---

// Figure templates, kept outside the drawn tree: walking and seated adventurers by Brave
// skill_limit (k = 0..19), serving succubi by id − 1 (k = 0..11).
struct FigureTemplates {
  std::vector<eng::ObjectRef> walk, seated, serve;
};
FigureTemplates buildFigureTemplates(eng::Scene& s);

// The customer pattern "CustomerIcon" under `parent`.
eng::Object* buildCustomerPattern(eng::Object* parent, const FigureTemplates& figures);

// The seven drop slots under "MainField/DropSlot", each with its skill parts.
void buildDropSlots(eng::Object* dropSlotList, const FigureTemplates& figures, ShopFloor* floor,
                    SkillCircle* circle, eng::Object* slotMask);

// The skill circle "SkillCircle" with its entries and cut-in, under `parent`.
SkillCircle* buildSkillCircle(eng::Object* parent, MainGameCtrl* shop);
// The full-screen mask shown while a roulette runs, under `parent`.
eng::Object* buildSlotMask(eng::Object* parent);
// A table's skill button, buff icons with their glows and slot machine, on its drop slot.
void buildTableSkills(eng::Object* slot, int table, ShopFloor* floor, SkillCircle* circle,
                      eng::Object* slotMask);

// The dialogs of the floor under `parent`, each on its own layer; returns their objects.
struct Dialogs {
  eng::Object* newCharacter = nullptr;
  eng::Object* newSuccubus = nullptr;
  eng::Object* tutorial = nullptr;
  eng::Object* advertising = nullptr;
};
Dialogs buildDialogs(eng::Object* parent);

// --- animation controllers ---

using Controller = std::shared_ptr<const eng::AnimatorController>;

// A walking adventurer's picture: "walk", a bobbing waddle.
Controller walkController();
// A seated adventurer's picture (sprites of Brave k + 1): "sad" while waiting, "enjoy" while
// served; the emotes "SadEmote" and "Hearts" are its children.
Controller seatedController(int k);
// A serving succubus's picture (sprites of succubus k + 1): the two frames in turn.
Controller serveController(int k);
// The drop slot's own pulse of its "HeadImage" bubble.
Controller waitingPulseController();
// The magic circle: one spin that fades in and out within the 2.5 s it is enabled.
Controller magicCircleController();
// The favourable reaction, floating once its controller is switched on.
Controller favourController();
// The roulette: idle until "SlotWin" or "SlotLosing" starts the matching spin of its reels
// "Reel1".."Reel3"; a win lights "WinLight".
Controller slotGameController();
// The skill circle swelling in over its backdrop as it opens.
Controller skillCircleController();
// The skill cut-in: the dim, the band, her picture sweeping in, the skill's name, a flash.
Controller cutInController();
// A buff's glow: a burst, then breathing while it lasts.
Controller buffGlowController();
// The roulette's payout rising over the slot machine.
Controller slotPayoutController();
// The register's body ("Register", a shake) and top ("RegisterTop", a pop).
Controller registerBodyController();
Controller registerTopController();
// The new-adventurer dialog: "ProfileIn" slides the panel in (its end accepts a close),
// "ProfileOut" slides it away; the panel rests off screen.
Controller newCharacterController();
// The new-succubus dialog: "NewSuccubusIn" grows her picture in (the sparkles start halfway,
// its end accepts a close), "ProfileOut" shrinks it away; it rests off screen.
Controller newSuccubusController();
// The ad-bonus dialog: "ProfileIn" switches its "Dim" on and slides the panel in with a small
// overshoot, "ProfileOut" slides it away and switches the dim off at its end; at rest ("Rest",
// its first state) the panel waits off screen at kAdPanelAway and the dim is off.
Controller advertisingController();
inline constexpr eng::Vec2 kAdPanelAway{1300, -30};
inline constexpr eng::Vec2 kAdPanelShown{0, -30};
inline constexpr float kAdDimAlpha = 0.6f;
// Looping sparkles and rays.
Controller sparkleController();
Controller raysController();
// The payout text of a customer rising as it shows.
Controller riseController();

}  // namespace scenes::maingame

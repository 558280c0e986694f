#include "scenes/MapScene.h"

#include <string>

#include "engine/core/Object.h"
#include "game/names/MapNames.h"
#include "game/screens/MapCtrl.h"
#include "game/screens/SlideController.h"
#include "game/widgets/MoveLoop.h"
#include "scenes/MenuScenes.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace mapnames = names::map;

// The map picture, in four tiles side by side (a texture each, small enough for any phone);
// each reaches a few pixels into its neighbours, so that no seam shows between them when the
// screen is scaled.
constexpr eng::Vec2 kMapSize{4320, 1920};
constexpr int kTiles = 4;
constexpr float kTileBleed = 4;
// Its world x runs from -1200 (its right end on screen) to 2000 (its left end on screen): the
// pivot sits where both ends meet the screen's edges.
constexpr float kLeftLimit = -1200;
constexpr float kRightLimit = 2000;
constexpr float kPivotX = kRightLimit / kMapSize.x;

// Where things stand on the map, in the picture's pixels (x from its left end, y down from
// its top), as assets/art/lib/world_map.py draws them.
struct MapSpot {
  float x, y;
};
constexpr MapSpot kCastle{560, 930};
// The places the café's name has reached by stage ids 2..10, in that order.
constexpr MapSpot kPlaces[] = {
    {1290, 1180},  // the misty forest
    {1800, 1420},  // the town beyond the forest
    {2180, 820},   // the mountain village
    {2590, 500},   // the snowy peaks
    {2980, 1080},  // the volcano village
    {860, 1500},   // the underground lake
    {3380, 1520},  // the harbour town
    {3720, 860},   // the desert kingdom
    {4060, 1330},  // the royal capital
};

// A spot of the picture relative to the map's centre (y up).
eng::Vec2 onMap(MapSpot p) {
  return {p.x - kMapSize.x / 2, kMapSize.y / 2 - p.y};
}

}  // namespace

void buildMapScene(eng::Scene& s) {
  eng::Object* root = menuRoot(s, SceneType::map);
  auto* ctrl = root->addComponent<MapCtrl>();

  eng::Object* map = container(root, mapnames::kMap, kMapSize);
  map->setPivot({kPivotX, 0.5f});
  // Opens with its left end, the castle, on screen.
  map->setAnchoredPosition({kRightLimit - kCanvasSize.x / 2, 0});
  for (int i = 0; i < kTiles; ++i) {
    float width = kMapSize.x / kTiles;
    image(map, "Tile" + std::to_string(i), numberedKey("Sprites/Map/World", i),
          {width + 2 * kTileBleed, kMapSize.y}, {width * (float(i) + 0.5f) - kMapSize.x / 2, 0});
  }
  image(map, mapnames::kDevilCastle, "Sprites/Map/Castle0", {640, 760}, onMap(kCastle));

  // Points under the pointers; both hidden until the controller shows those reached.
  eng::Object* points = container(map, mapnames::kMapPoint, kMapSize);
  eng::Object* pointers = container(map, mapnames::kPlayerPointer, kMapSize);
  int n = 0;
  for (MapSpot place : kPlaces) {
    ++n;
    eng::Vec2 at = onMap(place);
    image(points, "Point" + std::to_string(n), "Sprites/Map/Point", {96, 72}, at);
    eng::Object* pin =
        image(pointers, "Pointer" + std::to_string(n), "Sprites/Map/Pointer", {150, 190}, at)
            ->object();
    pin->setPivot({0.5f, 0.08f});  // its tip on the place
    auto* bob = pin->addComponent<MoveLoop>();
    bob->upAndDown = 16;
    bob->speed = 0.6f;
  }

  auto* slide = map->addComponent<SlideController>();
  slide->mapRectTransform = map;
  slide->mapInitialPosition = int(kRightLimit);
  slide->leftMoveLimit = kLeftLimit;
  slide->rightMoveLimit = kRightLimit;
  slide->devilCastleImage = {"Sprites/Map/Castle0", "Sprites/Map/Castle1"};

  // Over the map: the title, the scroll hints and the way back. The drag goes through them.
  decor(root, "TitlePlate", "Sprites/Story/TitlePlate", {760, 110}, {0, 865});
  eng::Label* title = label(root, "TitleText", "魔王城周辺マップ", {700, 90}, {0, 867}, 52);
  title->bold = true;
  title->outline = kOutlinePurple;
  for (bool left : {true, false}) {
    eng::Object* arrow = decor(root, left ? mapnames::kLeftArrow : mapnames::kRightArrow,
                               left ? "Sprites/Map/ArrowLeft" : "Sprites/Map/ArrowRight",
                               {110, 150}, {left ? -470.0f : 470.0f, 0})
                             ->object();
    auto* nudge = arrow->addComponent<MoveLoop>();
    nudge->leftRight = left ? -14.0f : 14.0f;
    nudge->speed = 0.5f;
  }
  menuBackButton(root)->onClick.add(ctrl, &MapCtrl::buttonRemoveScene);
}

}  // namespace scenes

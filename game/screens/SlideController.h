#pragma once
// The map screen's wide map, dragged sideways within its limits. It marks how far the player
// has come: the pointer at the current stage, a point at every stage reached, and the castle
// picture, which changes once the third stage is open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/MasterData.h"

class SlideController : public eng::ComponentT<SlideController>,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler {
 public:
  // How far the map moves for each unit the finger moves.
  static constexpr float kDragFactor = 3.4f;

  // The map's rectangle, moved by dragging (this object's own).
  eng::ObjectRef mapRectTransform;
  // World x of the map when the screen opens.
  int mapInitialPosition = 0;
  // The last position read, x clamped.
  eng::Vec2 mapPos{};
  // The range of the map's world x.
  float leftMoveLimit = -1200;
  float rightMoveLimit = 2000;
  // The castle pictures: [0] before the third stage, [1] from it on.
  std::vector<std::string> devilCastleImage;
  eng::Ref<eng::Image> currentCastle;
  eng::ObjectRef leftArrow;
  eng::ObjectRef rightArrow;
  std::vector<eng::ObjectRef> playerPointerList;
  std::vector<MasterData::Param*> openedStageList;
  int stageId = 0;

  void start() override;
  void onBeginDrag(eng::PointerEventData& e) override;
  void onDrag(eng::PointerEventData& e) override;

 private:
  void mapLimit();
  void castleState();
  void playerPointer();
  void arrowHidden();
};

#pragma once
// A roster slot: dragging it floats a copy of the succubus icon under the pointer until the
// drag ends (the table under the pointer takes the drop); every frame it shows the succubus's
// skill points as up to three markers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/MasterData.h"

class RosterSlot : public eng::ComponentT<RosterSlot>,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
 public:
  // The live Succubus row this slot stands for; set by the roster.
  MasterData::Param* succubusParam = nullptr;
  // Succubus icons (sprite keys) by id - 1, taken from the picture lists at wake.
  std::vector<std::string> succubusIconList;
  bool inDrag = false;
  bool endDrag = false;
  eng::ObjectRef skillPoint1;
  eng::ObjectRef skillPoint2;
  eng::ObjectRef skillPoint3;

  // The slot shows its succubus's icon; the drag icon will hang below the slot.
  void setImage();

  void awake() override;
  void update() override;
  void onBeginDrag(eng::PointerEventData& e) override;
  void onDrag(eng::PointerEventData& e) override;
  void onEndDrag(eng::PointerEventData& e) override;

  // The drag icon while a drag is under way (empty otherwise).
  eng::Object* dragIcon() const { return draggingObject_.get(); }
  // The drag under way is this pointer's: a second finger on the slot drags nothing.
  bool draggedBy(int pointerId) const { return draggingObject_ && dragPointer_ == pointerId; }

 private:
  eng::ObjectRef dragParent_;
  eng::ObjectRef rectTransform_;
  eng::ObjectRef draggingObject_;
  int dragPointer_ = 0;
};

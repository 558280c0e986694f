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
  MasterData::Param* SuccubusParam = nullptr;
  // Succubus icons (sprite keys) by id - 1, taken from the picture lists at wake.
  std::vector<std::string> SuccubusIconList;
  bool InDrag = false;
  bool EndDrag = false;
  eng::ObjectRef SkillPoint1;
  eng::ObjectRef SkillPoint2;
  eng::ObjectRef SkillPoint3;

  // The slot shows its succubus's icon; the drag icon will hang below the slot.
  void SetImage();

  void awake() override;
  void update() override;
  void onBeginDrag(eng::PointerEventData& e) override;
  void onDrag(eng::PointerEventData& e) override;
  void onEndDrag(eng::PointerEventData& e) override;

  // The drag icon while a drag is under way (empty otherwise).
  eng::Object* dragIcon() const { return draggingObject.get(); }

 private:
  eng::ObjectRef canvasTran;
  eng::ObjectRef rectTransform;
  eng::ObjectRef draggingObject;
};

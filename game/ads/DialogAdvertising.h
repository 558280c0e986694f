#pragma once
// Stand-in for the ad-bonus dialog until the ads issue replaces it: a refused drop (short
// stamina) shows this panel, which says so and holds the floor until its close button hides it.
// It keeps the name and the operations the drop and the layout call.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
class Label;
}  // namespace eng

class DialogAdvertising : public eng::ComponentT<DialogAdvertising> {
 public:
  // Set in the scene; the stand-in leaves them as laid out.
  eng::Ref<eng::Label> AdTimes;
  eng::Ref<eng::Label> BonusText;
  eng::Ref<eng::Label> NextBonusText;
  eng::Ref<eng::Animator> SlideAnima;

  // True while the panel is hidden.
  bool IsClosed = true;

  // Shows the panel (again, when already shown) and plays "NG_SE".
  void Initialization();
  // The close button: hides the panel.
  void CloseSlideOut();
  // The watch button of the real dialog; the stand-in only closes.
  void AdvertisingCloseSlideOut();
  void ClosingFlag() {}

  void awake() override;
  bool receive(const std::string& message) override;

 private:
  eng::Routine _holdFloor();
  eng::RoutineHandle holding;
};

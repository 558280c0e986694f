#pragma once
// The dialog announcing a succubus who has newly joined: her standing picture and name, an entry
// animation and a particle effect. The layout calls ClosingFlag and StartEffect from the entry
// animation (directly or as animation events of those names) and CloseSlideOut from the close
// control; the dialog reports closed 0.5 s after an accepted close.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class NewSuccubusDialog : public eng::ComponentT<NewSuccubusDialog> {
 public:
  eng::Ref<eng::Label> succubusName;
  eng::Ref<eng::Image> tachieImage;
  bool isClosed = true;
  eng::Ref<eng::Animator> newSuccubusIn;    // state "NewSuccubusIn"
  eng::Ref<eng::Animator> profileOutAnima;  // state "ProfileOut"
  eng::ObjectRef particleSuccubus;

  // Opens the dialog for the succubus row `newSuccubus` (a live row).
  void initialization(MasterData::Param& newSuccubus);
  void closingFlag();
  // Shows the particle effect.
  void startEffect();
  void closeSlideOut();

  // Animation events: "ClosingFlag", "StartEffect", "CloseSlideOut".
  bool receive(const std::string& message) override;

 private:
  eng::Routine closed();

  bool closingFlag_ = false;
};

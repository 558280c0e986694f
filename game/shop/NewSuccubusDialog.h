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
  eng::Ref<eng::Label> SuccubusName;
  eng::Ref<eng::Image> TachieImage;
  bool IsClosed = true;
  eng::Ref<eng::Animator> NewSuccubusIn;   // state "NewSuccubusIn"
  eng::Ref<eng::Animator> ProfleOutAnima;  // state "ProfileOut"
  eng::ObjectRef ParticleSuccubus;

  // Opens the dialog for the succubus row `newSuccubus` (a live row).
  void Initialization(MasterData::Param& newSuccubus);
  void ClosingFlag();
  // Shows the particle effect.
  void StartEffect();
  void CloseSlideOut();

  // Animation events: "ClosingFlag", "StartEffect", "CloseSlideOut".
  bool receive(const std::string& message) override;

 private:
  eng::Routine Closed();

  bool closingFlag = false;
};

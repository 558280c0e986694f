#pragma once
// Says on screen, once, when the game could not be saved (the disk is full) and again once the
// saves work again. The game plays on in between: the store keeps the state and retries at each
// save (UserData::saveFailing).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SaveNotice : public eng::ComponentT<SaveNotice> {
 public:
  // The message box to clone, set by the scene; the clones go below this object.
  eng::ObjectRef messageBox;

  void update() override;

 private:
  void say(const char* text);

  bool saidFailing_ = false;
  eng::ObjectRef shown_;
};

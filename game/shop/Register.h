#pragma once
// The cash register on the shop floor: each tap rings it and fills its bar a little; every
// fifteenth tap pays a bonus that grows with the player's tutorial progress.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ShopFloor;

class Register : public eng::ComponentT<Register> {
 public:
  // The body: an image and an animator with the state "Register".
  eng::ObjectRef registerObj;
  // The body's sprite for grades 0..2.
  std::vector<std::string> registerGrade;
  // The top part: an image and an animator with the state "RegisterTop".
  eng::ObjectRef registerTopObj;
  std::vector<std::string> registerTopGrade;
  // The progress bar, shown while partly filled, and its fill image.
  eng::ObjectRef registerBar;
  eng::Ref<eng::Image> barImage;
  // The payout text shown for 2 s.
  eng::ObjectRef getMoneyAnimation;
  eng::Ref<eng::Label> getMoneyText;
  // The floor the payouts are banked on (set in the scene).
  eng::Ref<ShopFloor> floor;

  void start() override;
  void onDisable() override;

  // One tap on the register.
  void tapRegister();
  // Hides the payout text after `waitTime` seconds.
  eng::Routine delayMethod(float waitTime);

 private:
  // The register's grade for a tutorial progress: 0 for 0..2, 1 for 3..4, 2 otherwise.
  static int gradeFor(int tutorialProgress);
  static int payoutFor(int tutorialProgress);
};

#pragma once
// The tutorial dialog: pages through the pictures of the tutorial chosen by the player's
// tutorial progress. Its object starts inactive; the stage loop activates it and then calls
// dialogInitializing. nextButton pages forward and closes on the last page; returnButton pages
// back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class TutorialDialog : public eng::ComponentT<TutorialDialog> {
 public:
  // The pages of the tutorials (sprite keys).
  std::vector<std::string> tutorialImage1, tutorialImage2, tutorialImage3, tutorialImage4,
      tutorialImage7, tutorialImage8;
  // The button's sprite while more pages follow, and on the last page.
  std::string nextOnImage;
  std::string nextOffImage;
  bool isClosed = true;

  void awake() override;

  void dialogInitializing();
  void nextButton();
  void returnButton();

 private:
  void buttonImage();
  void showPage();

  // The page list of each tutorial number.
  std::vector<std::vector<std::string>> tutorialList_;
  std::vector<std::string> imageUseList_;
  eng::Ref<eng::Image> displayImage_;  // "MainArea/ExplanationImage"
  int pageNumber_ = 0;
  eng::Ref<eng::Image> nextImage_;  // "NextImage"
  eng::Ref<eng::Label> nextText_;   // "NextImage/Text"
};

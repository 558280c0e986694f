#pragma once
// The tutorial dialog: pages through the pictures of the tutorial chosen by the player's
// tutorial progress. Its object starts inactive; the stage loop activates it and then calls
// DialogInitializing. NextButton pages forward and closes on the last page; ReturnButton pages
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
  std::vector<std::string> TutorialImage1, TutorialImage2, TutorialImage3, TutorialImage4,
      TutorialImage7, TutorialImage8;
  // The button's sprite while more pages follow, and on the last page.
  std::string NextOnImage;
  std::string NextOffImage;
  bool IsClosed = true;

  void awake() override;

  void DialogInitializing();
  void NextButton();
  void ReturnButton();

 private:
  void buttonImage();
  void showPage();

  // The page list of each tutorial number.
  std::vector<std::vector<std::string>> TutorialList;
  std::vector<std::string> imageUseList;
  eng::Ref<eng::Image> displayImage;  // "MainArea/ExplanationImage"
  int pageNumber = 0;
  eng::Ref<eng::Image> NextImage;  // "NextImage"
  eng::Ref<eng::Label> NextText;   // "NextImage/Text"
};

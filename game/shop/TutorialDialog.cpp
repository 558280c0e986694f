/*
 * Copies the page list picked by the tutorial step into imageUseList_, then moves pageNumber_
 * through it as the buttons are pressed. awake must run before dialogInitializing, since it builds
 * the lists and finds the image and label. Closing means setting isClosed and deactivating the
 * object.
 */
#include "game/shop/TutorialDialog.h"
#include "game/names/MainGameNames.h"

#include <iostream>

#include "engine/core/Object.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"

void TutorialDialog::awake() {
  if (eng::Object* o = object()->find(names::main_game::kExplanationImagePath))
    displayImage_ = o->getComponent<eng::Image>();
  if (eng::Object* o = object()->find(names::main_game::kNextImage))
    nextImage_ = o->getComponent<eng::Image>();
  if (eng::Object* o = object()->find(names::main_game::kNextImageTextPath))
    nextText_ = o->getComponent<eng::Label>();
  // Tutorials 4 to 6 are never shown; their places hold the first tutorial.
  tutorialList_ = {tutorialImage1, tutorialImage2, tutorialImage3, tutorialImage4, tutorialImage1,
                   tutorialImage1, tutorialImage1, tutorialImage7, tutorialImage8};
}

void TutorialDialog::dialogInitializing() {
  pageNumber_ = 0;
  isClosed = false;
  int t = playerrow::tutorialStep();
  // The step indexes the nine lists directly, so only 0 to 8 pass; a list left empty in the scene
  // is refused too.
  if (t < 0 || t >= int(tutorialList_.size()) || tutorialList_[t].empty()) {
    std::cerr << "tutorial dialog: no pages for tutorial " << t << "; closing it\n";
    imageUseList_.clear();
    isClosed = true;
    object()->setActive(false);
    return;
  }
  imageUseList_ = tutorialList_[t];
  showPage();
}

void TutorialDialog::nextButton() {
  // The size is cast to int before subtracting, so an empty list gives -1 and closes here instead
  // of wrapping to a huge unsigned number.
  if (pageNumber_ >= int(imageUseList_.size()) - 1) {
    UserData::instance()->setSavePlayer();
    isClosed = true;
    object()->setActive(false);
    return;
  }
  ++pageNumber_;
  showPage();
  buttonImage();
}

void TutorialDialog::returnButton() {
  if (pageNumber_ > 0) {
    --pageNumber_;
    showPage();
  }
  buttonImage();
}

void TutorialDialog::buttonImage() {
  // Pages count from 0: with three pages, the label turns to the closing text at pageNumber_ 2.
  bool last = pageNumber_ == int(imageUseList_.size()) - 1;
  if (nextText_) nextText_->text = last ? "閉じる" : "次へ";
  if (nextImage_) nextImage_->sprite = last ? nextOffImage : nextOnImage;
}

void TutorialDialog::showPage() {
  if (displayImage_ && pageNumber_ < int(imageUseList_.size()))
    displayImage_->sprite = imageUseList_[pageNumber_];
}

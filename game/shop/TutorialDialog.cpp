#include "game/shop/TutorialDialog.h"

#include <iostream>

#include "engine/core/Object.h"
#include "game/data/UserData.h"

void TutorialDialog::awake() {
  if (eng::Object* o = object()->find("MainArea/ExplanationImage"))
    displayImage = o->getComponent<eng::Image>();
  if (eng::Object* o = object()->find("NextImage")) NextImage = o->getComponent<eng::Image>();
  if (eng::Object* o = object()->find("NextImage/Text")) NextText = o->getComponent<eng::Label>();
  // Tutorials 4 to 6 are never shown; their places hold the first tutorial.
  TutorialList = {TutorialImage1, TutorialImage2, TutorialImage3, TutorialImage4, TutorialImage1,
                  TutorialImage1, TutorialImage1, TutorialImage7, TutorialImage8};
}

void TutorialDialog::DialogInitializing() {
  pageNumber = 0;
  IsClosed = false;
  int t = UserData::Instance()->Player[0].stamina_magnification;
  if (t < 0 || t >= int(TutorialList.size()) || TutorialList[t].empty()) {
    std::cerr << "tutorial dialog: no pages for tutorial " << t << "; closing it\n";
    imageUseList.clear();
    IsClosed = true;
    object()->setActive(false);
    return;
  }
  imageUseList = TutorialList[t];
  showPage();
}

void TutorialDialog::NextButton() {
  if (pageNumber >= int(imageUseList.size()) - 1) {
    UserData::Instance()->SetSavePlayer();
    IsClosed = true;
    object()->setActive(false);
    return;
  }
  ++pageNumber;
  showPage();
  buttonImage();
}

void TutorialDialog::ReturnButton() {
  if (pageNumber > 0) {
    --pageNumber;
    showPage();
  }
  buttonImage();
}

void TutorialDialog::buttonImage() {
  bool last = pageNumber == int(imageUseList.size()) - 1;
  if (NextText) NextText->text = last ? "閉じる" : "次へ";
  if (NextImage) NextImage->sprite = last ? NextOffImage : NextOnImage;
}

void TutorialDialog::showPage() {
  if (displayImage && pageNumber < int(imageUseList.size()))
    displayImage->sprite = imageUseList[pageNumber];
}

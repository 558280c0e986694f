/*
 * Presents an adventurer on the first visit and tells the shop floor, through isClosed, when it
 * may go on. Opening fills in the texts and picture from the live row and starts a routine that
 * lights the stars one after another. A close request counts only after ClosingFlag has arrived;
 * it stops that routine, hides the stars and reports closed at once, while the exit animation
 * still plays.
 */
#include "game/shop/NewAdventurerDialog.h"

#include <iostream>

#include "engine/core/Runtime.h"
#include "game/data/Attribute.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/sound/AudioUtil.h"

void NewAdventurerDialog::newCharacterInitialization(MasterData::Param& param) {
  isClosed = false;
  closingFlag_ = false;
  if (profileInAnima) profileInAnima->play("ProfileIn", 0, 0.0f);
  characterData_ = &param;
  braveImageList_ = ImageListData::instance()->braveImageList;

  if (titleText)
    titleText->text =
        param.money <= 0 ? "サキュバスが仲間になりました" : "新しい冒険者が現れました";
  if (nameText) nameText->text = param.name;
  if (attributeText)
    if (const char* name = attributeName(param.attribute)) attributeText->text = name;

  // Pictures are offset by one: id 0 uses entry 1. An id outside the list is logged and the
  // previous picture stays.
  std::size_t picture = std::size_t(param.id + 1);
  if (param.id + 1 >= 0 && picture < braveImageList_.size()) {
    if (profileImage) profileImage->sprite = braveImageList_[picture];
  } else {
    std::cerr << "new adventurer dialog: no picture for adventurer id " << param.id << "\n";
  }

  if (AudioUtil* audio = AudioUtil::instance(runtime())) {
    audio->setSeVolume(float(playerrow::effectsAttenuation()));
    audio->play("NEW_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  }
  // A star routine left from an earlier opening would light stars for the new adventurer too
  // early.
  stopAllRoutines();
  startRoutine(star());
}

void NewAdventurerDialog::closingFlag() {
  closingFlag_ = true;
}

void NewAdventurerDialog::closeSlideOut() {
  if (!closingFlag_) return;
  closingFlag_ = false;
  // Stars still to come would otherwise appear on the closed dialog and linger into the next.
  stopAllRoutines();
  int cost = characterData_ ? characterData_->cost : 0;
  // Opening does not hide any stars, so those lit now have to go dark here, or the next adventurer
  // would start with them.
  for (int i = 0; i < cost && i < int(starObj.size()); ++i)
    if (starObj[i]) starObj[i]->setActive(false);
  isClosed = true;
  if (profileOutAnima) profileOutAnima->play("ProfileOut", 0, 0.0f);
}

bool NewAdventurerDialog::receive(const std::string& message) {
  if (message == "ClosingFlag") {
    closingFlag();
    return true;
  }
  if (message == "CloseSlideOut") {
    closeSlideOut();
    return true;
  }
  return false;
}

eng::Routine NewAdventurerDialog::star() {
  int cost = characterData_ ? characterData_->cost : 0;
  for (int i = 0; i < cost; ++i) {
    // The wait comes before each star, so a cost of 3 lights them at about 0.2, 0.4 and 0.6 s. A
    // cost above the number of star objects lights only those that exist.
    co_await eng::WaitForSeconds{0.2};
    if (i < int(starObj.size()) && starObj[i]) starObj[i]->setActive(true);
  }
}

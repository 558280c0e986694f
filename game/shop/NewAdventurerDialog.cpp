#include "game/shop/NewAdventurerDialog.h"

#include <iostream>

#include "engine/core/Runtime.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

namespace {
const char* attributeName(int attribute) {
  switch (attribute) {
    case 0:
      return "無属性";
    case 1:
      return "火属性";
    case 2:
      return "風属性";
    case 3:
      return "水属性";
    case 4:
      return "すべて";
    default:
      return nullptr;
  }
}
}  // namespace

void NewAdventurerDialog::NewCharacterInitialization(MasterData::Param& param) {
  IsClosed = false;
  closingFlag = false;
  if (ProfleInAnima) ProfleInAnima->play("ProfileIn", 0, 0.0f);
  characterData = &param;
  braveImageList = ImageListData::Instance()->BraveImageList;

  if (TitelText)
    TitelText->text =
        param.money <= 0 ? "サキュバスが仲間になりました" : "新しい冒険者が現れました";
  if (NameText) NameText->text = param.name;
  if (AttributeText)
    if (const char* name = attributeName(param.attribute)) AttributeText->text = name;

  std::size_t picture = std::size_t(param.id + 1);
  if (param.id + 1 >= 0 && picture < braveImageList.size()) {
    if (ProfileImage) ProfileImage->sprite = braveImageList[picture];
  } else {
    std::cerr << "new adventurer dialog: no picture for adventurer id " << param.id << "\n";
  }

  if (AudioUtil* audio = AudioUtil::Instance(runtime())) {
    audio->SetSeVolume(float(UserData::Instance()->Player[0].number2));
    audio->Play("NEW_SE", AudioUtil::AudioType::SE, nullptr, false, false);
  }
  stopAllRoutines();
  startRoutine(Star());
}

void NewAdventurerDialog::ClosingFlag() {
  closingFlag = true;
}

void NewAdventurerDialog::CloseSlideOut() {
  if (!closingFlag) return;
  // Stars still to come would otherwise appear on the closed dialog and linger into the next.
  stopAllRoutines();
  int cost = characterData ? characterData->cost : 0;
  for (int i = 0; i < cost && i < int(StarObj.size()); ++i)
    if (StarObj[i]) StarObj[i]->setActive(false);
  IsClosed = true;
  if (ProfleOutAnima) ProfleOutAnima->play("ProfileOut", 0, 0.0f);
}

bool NewAdventurerDialog::receive(const std::string& message) {
  if (message == "ClosingFlag") {
    ClosingFlag();
    return true;
  }
  if (message == "CloseSlideOut") {
    CloseSlideOut();
    return true;
  }
  return false;
}

eng::Routine NewAdventurerDialog::Star() {
  int cost = characterData ? characterData->cost : 0;
  for (int i = 0; i < cost; ++i) {
    co_await eng::WaitForSeconds{0.2};
    if (i < int(StarObj.size()) && StarObj[i]) StarObj[i]->setActive(true);
  }
}

#include "game/shop/NewSuccubusDialog.h"

#include <iostream>

#include "engine/core/Runtime.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

namespace {
void playEffect(eng::Runtime& rt, const char* key) {
  if (AudioUtil* audio = AudioUtil::Instance(rt)) {
    audio->Play(key, AudioUtil::AudioType::SE, nullptr, false, false);
    audio->SetSeVolume(float(UserData::Instance()->Player[0].number2));
  }
}
}  // namespace

void NewSuccubusDialog::Initialization(MasterData::Param& newSuccubus) {
  IsClosed = false;
  closingFlag = false;
  if (ParticleSuccubus) ParticleSuccubus->setActive(false);

  const auto& tachie = ImageListData::Instance()->SuccubusTachieList;
  std::size_t picture = std::size_t(newSuccubus.id - 1);
  if (newSuccubus.id >= 1 && picture < tachie.size()) {
    if (TachieImage) TachieImage->sprite = tachie[picture];
  } else {
    std::cerr << "new succubus dialog: no standing picture for succubus id " << newSuccubus.id
              << "\n";
  }
  if (SuccubusName) SuccubusName->text = newSuccubus.name;

  playEffect(runtime(), "NEW_SCUBUSS_SE");
  if (NewSuccubusIn) NewSuccubusIn->play("NewSuccubusIn", 0, 0.0f);
}

void NewSuccubusDialog::ClosingFlag() {
  closingFlag = true;
}

void NewSuccubusDialog::StartEffect() {
  if (ParticleSuccubus) ParticleSuccubus->setActive(true);
  playEffect(runtime(), "GET_SCUBUSS_SE");
}

void NewSuccubusDialog::CloseSlideOut() {
  if (!closingFlag) return;
  startRoutine(Closed());
  if (ProfleOutAnima) ProfleOutAnima->play("ProfileOut", 0, 0.0f);
}

bool NewSuccubusDialog::receive(const std::string& message) {
  if (message == "ClosingFlag") {
    ClosingFlag();
  } else if (message == "StartEffect") {
    StartEffect();
  } else if (message == "CloseSlideOut") {
    CloseSlideOut();
  } else {
    return false;
  }
  return true;
}

eng::Routine NewSuccubusDialog::Closed() {
  co_await eng::WaitForSeconds{0.5};
  IsClosed = true;
}

/*
 * Announces a newly joined succubus and keeps isClosed false until her dialog has gone. Opening
 * resets the close gate and the particles, then starts the sound and the entry animation; the
 * animation's messages later show the particles and open the gate. An accepted close plays the
 * exit animation, and a delayed routine sets isClosed, on which the floor waits before announcing
 * the next one.
 */
#include "game/shop/NewSuccubusDialog.h"

#include <iostream>

#include "engine/core/Runtime.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/sound/AudioUtil.h"

namespace {
void playEffect(eng::Runtime& rt, const char* key) {
  if (AudioUtil* audio = AudioUtil::instance(rt)) {
    audio->play(key, AudioUtil::AudioType::SE, nullptr, false, false);
    audio->setSeVolume(float(playerrow::effectsAttenuation()));
  }
}
}  // namespace

// Call it only once isClosed is true. The delay of an earlier close is not cancelled here and
// would mark the new dialog closed while it is still showing.
void NewSuccubusDialog::initialization(MasterData::Param& newSuccubus) {
  isClosed = false;
  closingFlag_ = false;
  if (particleSuccubus) particleSuccubus->setActive(false);

  const auto& tachie = ImageListData::instance()->succubusTachieList;
  // Ids count from 1 and pictures from 0, so id 1 uses entry 0. Id 0 would wrap to a huge index;
  // the check below turns it away.
  std::size_t picture = std::size_t(newSuccubus.id - 1);
  if (newSuccubus.id >= 1 && picture < tachie.size()) {
    if (tachieImage) tachieImage->sprite = tachie[picture];
  } else {
    std::cerr << "new succubus dialog: no standing picture for succubus id " << newSuccubus.id
              << "\n";
  }
  if (succubusName) succubusName->text = newSuccubus.name;

  playEffect(runtime(), "NEW_SCUBUSS_SE");
  if (newSuccubusIn) newSuccubusIn->play("NewSuccubusIn", 0, 0.0f);
}

void NewSuccubusDialog::closingFlag() {
  closingFlag_ = true;
}

void NewSuccubusDialog::startEffect() {
  if (particleSuccubus) particleSuccubus->setActive(true);
  playEffect(runtime(), "GET_SCUBUSS_SE");
}

void NewSuccubusDialog::closeSlideOut() {
  // A close is accepted once: a second press would report the next newcomer's dialog closed.
  if (!closingFlag_) return;
  closingFlag_ = false;
  startRoutine(closed());
  if (profileOutAnima) profileOutAnima->play("ProfileOut", 0, 0.0f);
}

bool NewSuccubusDialog::receive(const std::string& message) {
  if (message == "ClosingFlag") {
    closingFlag();
  } else if (message == "StartEffect") {
    startEffect();
  } else if (message == "CloseSlideOut") {
    closeSlideOut();
  } else {
    return false;
  }
  return true;
}

eng::Routine NewSuccubusDialog::closed() {
  co_await eng::WaitForSeconds{0.5};
  isClosed = true;
}

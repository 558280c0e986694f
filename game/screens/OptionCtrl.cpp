/*
 * Turns three sliders into stored attenuations and back. The sliders start from the saved values,
 * update() keeps the numbers beside them current, and the preview buttons play at the slider's
 * position without storing it. Only volumeFixed() writes to the player's row and saves. The
 * credits panel with its zoom runs apart from all this.
 */
#include "game/screens/OptionCtrl.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/names/OptionNames.h"
#include "game/sound/AudioUtil.h"
#include "game/widgets/MessageBox.h"

namespace option = names::option;

namespace {

// Leaves a ref as it was when the row or its part is not found; the code that uses the refs tests
// for null.
void findRow(const eng::ObjectRef& row, eng::Ref<eng::Slider>& slider, eng::Ref<eng::Label>& text) {
  eng::Object* o = row.get();
  if (!o) return;
  if (eng::Object* s = o->find(option::kSlider)) slider = s->getComponent<eng::Slider>();
  if (eng::Object* t = o->find(option::kValueText)) text = t->getComponent<eng::Label>();
}

// The slider value that shows an attenuation (the slider keeps it within 0..80).
void showAttenuation(eng::Slider* slider, float db) {
  // The two scales run opposite ways: attenuation 0, the loudest, shows as kMaxVolume.
  // attenuationOf() reverses this with the same subtraction.
  if (slider) slider->setValue(OptionCtrl::kMaxVolume - db);
}

// The attenuation a slider stands for.
float attenuationOf(const eng::Slider* slider) {
  // A missing slider counts as attenuation 0, and volumeFixed() would store that value.
  return slider ? OptionCtrl::kMaxVolume - slider->value() : 0;
}

}  // namespace

void OptionCtrl::awake() {
  findRow(bgm, sliderBgm, nowBgmText);
  findRow(se, sliderSe, nowSeText);
  findRow(voice, sliderVoice, nowVoiceText);
}

void OptionCtrl::start() {
  if (AudioUtil* audio = AudioUtil::instance(runtime()))
    audio->play("MAP_BGM", AudioUtil::AudioType::BGM, nullptr, false, true);
  showAttenuation(sliderBgm.get(), float(playerrow::musicAttenuation()));
  showAttenuation(sliderSe.get(), float(playerrow::effectsAttenuation()));
  showAttenuation(sliderVoice.get(), playerrow::voiceAttenuation());
}

void OptionCtrl::update() {
  auto show = [](eng::Label* text, const eng::Slider* slider) {
    // The fraction is cut off for display: 54.9 shows as 54.
    if (text && slider) text->text = std::to_string(int(slider->value()));
  };
  show(nowBgmText.get(), sliderBgm.get());
  show(nowSeText.get(), sliderSe.get());
  show(nowVoiceText.get(), sliderVoice.get());
}

void OptionCtrl::buttonBgmReproducing() {
  AudioUtil::playMusic(runtime(), "MAP_BGM", attenuationOf(sliderBgm.get()));
}

void OptionCtrl::buttonSeReproducing() {
  AudioUtil::playEffect(runtime(), "DECISION_SE", attenuationOf(sliderSe.get()));
}

void OptionCtrl::volumeFixed() {
  // Stored as whole decibels, truncated toward zero.
  playerrow::setMusicAttenuation(int(attenuationOf(sliderBgm.get())));
  // Each setter only changes the stored setting; the one save after all three covers them
  // together.
  playerrow::setEffectsAttenuation(int(attenuationOf(sliderSe.get())));
  playerrow::setVoiceAttenuation(int(attenuationOf(sliderVoice.get())));
  if (UserData* data = UserData::instance()) data->setSavePlayer();
  // Played from the stored values, not the sliders, so the player hears the whole-decibel volumes
  // that were kept.
  AudioUtil::playMusic(runtime(), "MAP_BGM", float(playerrow::musicAttenuation()));
  AudioUtil::playEffect(runtime(), "DECISION_SE", float(playerrow::effectsAttenuation()));

  CommonFunction* common = CommonFunction::instance();
  // Entry 0 of dialogBox is the message template; without it the volumes are still saved, just
  // with no notice.
  if (!common || common->dialogBox.empty() || !common->dialogBox[0]) return;
  eng::Object* box = cloneDialog(*common->dialogBox[0], *object());
  if (auto* message = box->getComponent<MessageBox>()) message->textMain = "音量を調整しました";
}

void OptionCtrl::credit() {
  eng::Object* panel = creditPanel.get();
  if (!panel) return;
  panel->setActive(true);
  // A second press restarts the zoom rather than running two at once.
  stopRoutine(creditZoom_);
  creditZoom_ = startRoutine(creditFade());
}

void OptionCtrl::creditClose() {
  if (eng::Object* panel = creditPanel.get()) panel->setActive(false);
}

eng::Routine OptionCtrl::creditFade() {
  // 0.90 to 1.00 in steps of 0.02, counted in hundredths so that the last one is exactly 1.
  for (int hundredths = 90; hundredths <= 100; hundredths += 2) {
    float scale = float(hundredths) / 100;
    // Fetched again at each step, since the panel may go away during a wait. The six steps run
    // from 0.9 to 1.0.
    if (eng::Object* panel = creditPanel.get()) panel->setLocalScale({scale, scale, 1});
    co_await eng::WaitForSeconds{0.01};
  }
}

void OptionCtrl::buttonRemoveScene() {
  // The music is cleared before the scene is asked to close.
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->buttonRemoveScene(std::string(sceneName(SceneType::option)));
}

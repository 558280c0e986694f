#pragma once
// The sound options screen: three sliders (music, effects, voices) from 0 to 80, 80 loudest,
// standing for the attenuations 80 - value dB that the Player row keeps; tests of the music and
// effect volumes that save nothing; the confirm button that stores and applies them; and the
// credits panel.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class OptionCtrl : public eng::ComponentT<OptionCtrl> {
 public:
  // The loudest slider value; also the largest attenuation.
  static constexpr float kMaxVolume = 80;

  // The three rows, each with a child "Slider" and a label "ImageVolume/Text".
  eng::ObjectRef bgm;
  eng::ObjectRef se;
  eng::ObjectRef voice;
  eng::ObjectRef creditPanel;
  eng::Ref<eng::Slider> sliderBgm;
  eng::Ref<eng::Slider> sliderSe;
  eng::Ref<eng::Slider> sliderVoice;
  eng::Ref<eng::Label> nowBgmText;
  eng::Ref<eng::Label> nowSeText;
  eng::Ref<eng::Label> nowVoiceText;

  void awake() override;
  void start() override;
  void update() override;

  // The music test: the map's music at the music slider's volume; nothing is saved.
  void buttonBgmReproducing();
  // The effect test: the decision sound at the effect slider's volume; nothing is saved.
  void buttonSeReproducing();
  // 「決定」: stores the three attenuations, saves and applies them, and says so in a box.
  void volumeFixed();
  // Shows the credits panel with a short zoom, and hides it.
  void credit();
  void creditClose();
  // The back button.
  void buttonRemoveScene();

 private:
  eng::Routine creditFade();

  eng::RoutineHandle creditZoom_;
};

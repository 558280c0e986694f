#pragma once
// Tells the player on the ad-bonus dialog what its watch button will do: watch a video when
// one is loaded, wait while one loads, nothing while offline, or take the stamina at once when
// every bonus has been claimed. Without a video to show the button is greyed out and takes no
// press, and the line says why.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Label;
}  // namespace eng
class AdBonusDialog;

class AdVideoStatus : public eng::ComponentT<AdVideoStatus> {
 public:
  static constexpr std::string_view kReady = "動画を見てボーナスをもらおう！";
  static constexpr std::string_view kLoading = "動画を準備中です。少しお待ちください";
  static constexpr std::string_view kOffline = "オフラインのため動画を読み込めません";
  static constexpr std::string_view kComplete = "ボタンを押すとスタミナが回復します";
  static constexpr std::string_view kWatch = "動画を見る";
  static constexpr std::string_view kTake = "受け取る";

  // Set in the scene.
  eng::Ref<AdBonusDialog> dialog;
  eng::Ref<eng::Label> lead;        // the line under the title
  eng::Ref<eng::Label> watchLabel;  // the watch button's text
  // The watch button: greyed and not pressable while no video can be shown.
  eng::Ref<eng::Button> watchButton;

  void update() override;
};

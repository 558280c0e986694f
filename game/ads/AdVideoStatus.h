#pragma once
// Tells the player on the ad-bonus dialog what its watch button will do: watch a video when
// one is loaded, wait while one loads, nothing while offline, or take the stamina at once when
// every bonus has been claimed. A press without a video does nothing, so without this line the
// button would seem broken.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Label;
}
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

  void update() override;
};

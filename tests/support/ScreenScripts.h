#pragma once
// Automation scripts that bring a fresh save to each animated screen (with
// docs/screenshots/ads.toml, or toPutStaminaAdEveryTime, for the video).
#include <string>

namespace testsupport {

inline const char* const kToStory = "frames 1\nwait 1.5\ntap TitleCanvas/TapArea\nwait 3.6\n";
// The story skipped, the tutorial paged through: the first new succubus joins (her rays turn).
inline const char* const kToNewSuccubus =
    "tap AdventureCanvas/StoryCtrl/SkipButton\nframes 2\n"
    "tap AdventureCanvas/StoryCtrl/DialogBoxYseNo(Clone)/ImageDialog/DecisionButton\nwait 2\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\n"
    "tap MainCanvas/MainCtrl/DialogSliding/NextImage\nwait 1.4\n";
inline const char* const kFirstTutorial =
    "tap MainCanvas/MainCtrl/DialogNewSuccubus/Stage/CloseButton\nwait 1.8\n"
    "tap MainCanvas/MainCtrl/DialogNewSuccubus/Stage/CloseButton\nwait 1\n";
// With docs/screenshots/ads.toml the first service opens the ad-bonus dialog.
inline const char* const kToVideo =
    "wait 4.5\ntap MainCanvas/MainCtrl/DialogNewCharacter/Panel/CloseButton\nwait 5\n"
    "tap MainCanvas/MainCtrl/DialogNewCharacter/Panel/CloseButton\nwait 0.6\n"
    "tap MainCanvas/MainCtrl/BottomArea/FireBottomTab\n"
    "drag MainCanvas/MainCtrl/BottomArea/BottomSlot/#1 "
    "MainCanvas/MainCtrl/MainField/ChairList/#0/Table\nwait 1.2\n"
    "tap MainCanvas/MainCtrl/DialogAdvertising/Panel/WatchButton\n";

inline const std::string kTitleScript = "frames 1\nwait 1.5\n";
inline const std::string kStoryScript =
    std::string(kToStory) + "tap AdventureCanvas/StoryCtrl/TapArea\nwait 3\n";
inline const std::string kNewSuccubusScript = std::string(kToStory) + kToNewSuccubus;
inline const std::string kFloorScript = kNewSuccubusScript + kFirstTutorial;
inline const std::string kVideoScript = kFloorScript + kToVideo;

}  // namespace testsupport

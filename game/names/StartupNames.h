#pragma once
// Names of the start-up scene's objects and of the objects every screen shares: the loading
// covers, the dialog templates and the house advert's parts. Only names that something finds
// again (a component, the autoplay, the automation scripts) or that two files share live here;
// decorative objects that nothing finds keep literal names in their builder. The tests spell
// the paths out on purpose: they are the scripts' contract.

namespace names::startup {

// The start-up object and the managers below it, kept alive across loads; Startup finds the
// managers by name.
inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kUserDataManager = "UserDataManager";
inline constexpr const char* kCommonFunction = "CommonFunction";
inline constexpr const char* kImageListManager = "ImageListManager";
// Below the start-up object too: AudioUtil finds it by name and attaches itself on first use.
inline constexpr const char* kSoundManager = "SoundManager";

// The kept-alive layer that says when saving fails and when it works again.
inline constexpr const char* kSaveNotice = "SaveNotice";

// The root that carries RewardedVideoAds, which keeps it alive for the whole run.
inline constexpr const char* kRewardedVideoAds = "GoogleAdMobReward";

// Found by name on whichever screen is loaded: its loading cover and the title's splash (a
// screen opened over another must use neither), and the label every cover carries, found below
// the cover.
inline constexpr const char* kLoadingCanvas = "LoadingCanvas";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kLoadingText = "LoadingText";
// The cover's logo.
inline constexpr const char* kLoadRogo = "LoadRogo";

// The dialog templates (their clones are named template + "(Clone)") and their parts; the
// dialogs' components find the two labels by path.
inline constexpr const char* kMessageBox = "DialogBoxYse";
inline constexpr const char* kYesNoBox = "DialogBoxYseNo";
inline constexpr const char* kDialogFrame = "ImageDialog";
inline constexpr const char* kDialogTitle = "TiletText";
inline constexpr const char* kDialogText = "Text";
inline constexpr const char* kDialogTitlePath = "ImageDialog/TiletText";
inline constexpr const char* kDialogTextPath = "ImageDialog/Text";
inline constexpr const char* kDecisionButton = "DecisionButton";
// The close button of a dialog and of the rewarded video.
inline constexpr const char* kCloseButton = "CloseButton";

// The house video's parts the scripts check, direct children of the ad network's
// "AdNetwork/RewardedVideo" (the close button is kCloseButton).
inline constexpr const char* kAdCountdown = "Countdown";
inline constexpr const char* kAdEndCard = "EndCard";

}  // namespace names::startup

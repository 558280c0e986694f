#pragma once
// Names of the shop floor's ("main_game") objects that code finds again: the scene builder
// creates them with these names and the components find them by them. Objects that nothing
// finds keep literal names in the builder. The tests spell the paths out on purpose.

namespace names::main_game {

// The floor's root and its controller object, a direct child: the return from a screen switches
// on the "MainCtrl" of every root named "MainCanvas"; a global find of "MainCtrl" fails while
// another screen is open, which keeps the menu and the dialogs from acting then.
inline constexpr const char* kMainCanvas = "MainCanvas";
inline constexpr const char* kMainCtrl = "MainCtrl";

// The side menu's object, the container of its icons and its tab, found by name.
inline constexpr const char* kSideMenu = "SideMenu";
inline constexpr const char* kSideIcon = "SideIcon";
inline constexpr const char* kTab = "Tab";

// The hall under "MainCtrl", and what the controller finds in it.
inline constexpr const char* kMainField = "MainField";
inline constexpr const char* kChairList = "ChairList";
inline constexpr const char* kChairListPath = "MainField/ChairList";
inline constexpr const char* kCustomers = "Customer";
inline constexpr const char* kCustomersPath = "MainField/Customer";
inline constexpr const char* kDoor = "Door";
// The customer template, cloned once per arrival.
inline constexpr const char* kCustomerPattern = "CustomerIcon";
inline constexpr const char* kStageClearBoard = "StageClearBoard";
inline constexpr const char* kStageClearText = "StageClearText";
inline constexpr const char* kSkillCircle = "SkillCircle";
inline constexpr const char* kMaskWindow = "MaskWindow";

// The status bar's labels.
inline constexpr const char* kMoneyText = "MoneyText";
inline constexpr const char* kMoneyLimitText = "MoneylimitText";
inline constexpr const char* kStaminaNameText = "StaminaNameText";
inline constexpr const char* kUpToStaminaRecovery = "UpToStaminaRecovery";

// The roster: its five tabs, the slot template and its clones, a slot's cover.
inline constexpr const char* kNoBottomTab = "NoBottomTab";
inline constexpr const char* kFireBottomTab = "FireBottomTab";
inline constexpr const char* kWindBottomTab = "WindBottomTab";
inline constexpr const char* kWaterBottomTab = "WaterBottomTab";
inline constexpr const char* kOtherBottomTab = "OtherBottomTab";
inline constexpr const char* kBottomArea = "BottomArea";
inline constexpr const char* kBottomSlot = "BottomSlot";
inline constexpr const char* kBottomSlotPath = "BottomArea/BottomSlot";
inline constexpr const char* kSlot = "Slot";
inline constexpr const char* kSlotClonePath = "BottomSlot/Slot(Clone)";
inline constexpr const char* kSlotMask = "mask";

// A table's drop slot and the parts its service plays.
inline constexpr const char* kHeadImage = "HeadImage";
inline constexpr const char* kDropAnima = "DropAnima";
inline constexpr const char* kServiceAnima = "ServiceAnima";
inline constexpr const char* kUpsetAnima = "UpsetAnima";
inline constexpr const char* kAnimaSuccubusList = "AnimaSuccubusList";

// A drop slot's skill parts: the marker that a skill can be used, the three buff icons and the
// roulette with its payout label.
inline constexpr const char* kSkillOk = "SkillOk";
inline constexpr const char* kBoost = "Boost";
inline constexpr const char* kUpCoinPath = "Boost/UpCoin";
inline constexpr const char* kUpAttributePath = "Boost/upAttribute";
inline constexpr const char* kUpTimePath = "Boost/upTime";
inline constexpr const char* kSlotGame = "SlotGame";
inline constexpr const char* kSlotGameImage = "SlotGameImage";
inline constexpr const char* kGetSlotMoneyAnimation = "GetSlotMoneyAnimation";
inline constexpr const char* kMoneySlotAnimationText = "MoneySlotAnimationText";

// The skill circle's parts, below "SkillCircle".
inline constexpr const char* kCircle = "Circle";
inline constexpr const char* kSkillIconPath = "Circle/SkillIcon";
inline constexpr const char* kSkillText = "SkillText";
inline constexpr const char* kSkillTextPaths[3] = {
    "Circle/SkillText/SkillText1", "Circle/SkillText/SkillText2", "Circle/SkillText/SkillText3"};
inline constexpr const char* kCircleBarPath = "Circle/CircleBar";
inline constexpr const char* kCutInPanel = "CutInPanel";
inline constexpr const char* kCutInImage = "CutInImage";
inline constexpr const char* kBackButton = "BackButton";

// A customer's parts ("NmaeArea" is spelt so in scripts).
inline constexpr const char* kNameArea = "NmaeArea";
inline constexpr const char* kNameText = "NameText";
inline constexpr const char* kAttributeImage = "AttributeImage";
inline constexpr const char* kNameTextPath = "NmaeArea/NameText";
inline constexpr const char* kAttributeImagePath = "NmaeArea/AttributeImage";
inline constexpr const char* kStaminaText = "StaminaText";
inline constexpr const char* kStaminaBar = "StaminaBar";
inline constexpr const char* kBarImage = "BarImage";
inline constexpr const char* kStaminaBarImagePath = "StaminaBar/BarImage";
inline constexpr const char* kTimeSavingText = "TimeSavingText";
inline constexpr const char* kRecoveryIcon = "RecoveryIcon";
inline constexpr const char* kAnimaAdventurerList = "AnimaAdventurerList";
inline constexpr const char* kGetMoneyAnimation = "GetMoneyAnimation";
inline constexpr const char* kMoneyAnimationText = "MoneyAnimationText";
inline constexpr const char* kMoneyBoostAnimationText = "MoneyBoostAnimationText";
// The coins that fly at a payment: gold, silver, copper and plain, under "ShineEf".
inline constexpr const char* kCoins = "ShineEf";
inline constexpr const char* kGoldCoin = "GetGoldEf";
inline constexpr const char* kSilverCoin = "GetSilverEf";
inline constexpr const char* kCopperCoin = "GetCopperEf";
inline constexpr const char* kPlainCoin = "GetCoinEf";

// The tutorial's picture and its next button.
inline constexpr const char* kTutorialMainArea = "MainArea";
inline constexpr const char* kExplanationImage = "ExplanationImage";
inline constexpr const char* kExplanationImagePath = "MainArea/ExplanationImage";
inline constexpr const char* kNextImage = "NextImage";
inline constexpr const char* kNextImageText = "Text";
inline constexpr const char* kNextImageTextPath = "NextImage/Text";

}  // namespace names::main_game

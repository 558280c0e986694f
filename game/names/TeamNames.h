#pragma once
// Names of the team screen's ("unit_organization") objects that something finds again
// (TeamCtrl, the automation scripts); decorative objects keep literal names in
// scenes/TeamScene.cpp.

namespace names::team {

// The scroll view of the list; its content holds one card per succubus who has joined.
inline constexpr const char* kMemberList = "MemberList";
inline constexpr const char* kContent = "Content";
// The card template, inactive below the content; clones are named after it + "(Clone)".
inline constexpr const char* kMemberCard = "MemberCard";
// Below a card.
inline constexpr const char* kIcon = "Icon";
// The band down the card's left edge, in her attribute's colour.
inline constexpr const char* kStripe = "Stripe";
inline constexpr const char* kNameText = "NameText";
inline constexpr const char* kAttributeIcon = "AttributeIcon";
inline constexpr const char* kAttributeText = "AttributeText";
inline constexpr const char* kLevelText = "LevelText";
inline constexpr const char* kSkillPointText = "SkillPointText";
inline constexpr const char* kSkill1 = "Skill1";
inline constexpr const char* kSkill2 = "Skill2";
// Below each skill line: its name and description, and the lock shown until it opens.
inline constexpr const char* kSkillText = "Text";
inline constexpr const char* kSkillLock = "Lock";
// The count at the top ("3人").
inline constexpr const char* kCountText = "CountText";

}  // namespace names::team

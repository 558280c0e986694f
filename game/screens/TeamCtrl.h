#pragma once
// The team screen: a card for every succubus who has joined, in table order — her picture,
// name, attribute (colour, icon and word), level, skill points and her two skills, each open
// or with the level that opens it — and the way back to the floor. It only reads the tables.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/MasterData.h"

class TeamCtrl : public eng::ComponentT<TeamCtrl> {
 public:
  // The levels at which her second and third skills open.
  static constexpr int kSecondSkillLevel = 10;
  static constexpr int kThirdSkillLevel = 20;

  eng::Ref<eng::ScrollView> memberList;
  // The card template (inactive) below the list's content.
  eng::ObjectRef cardTemplate;
  eng::Ref<eng::Label> countText;
  // By attribute code 0..4: the badge sprite and the colour of the card's stripe and word.
  std::vector<std::string> attributeIcons;
  std::vector<eng::Color> attributeColors;
  // The height a card takes in the list, gap included.
  float cardStep = 300;

  void start() override;
  // The back button.
  void buttonRemoveScene();

 private:
  void fillCard(eng::Object& card, const MasterData::Param& succubus) const;
};

#pragma once
// The skill circle (the floor's "SkillCircle"): the serving succubus's icon, a ring filled with
// her skill points and three entries: the roulette, and her two skills from levels 10 and 20.
// A chosen entry plays a two-second cut-in with her standing picture, then the table's
// CommonSkills applies it and the circle closes.
//
// States: closed → open (waiting for a choice or the back button) → cut-in → closed. Taps on
// the entries count from 0.3 s after it opens. Should the circle go away during the cut-in
// (the floor left), the chosen skill is applied there and then, so that the choice is neither
// lost nor applied twice.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/MasterData.h"

namespace eng {
class Image;
class Label;
}  // namespace eng
class CommonSkills;
class ShopFloor;

class SkillCircle : public eng::ComponentT<SkillCircle> {
 public:
  // Standing pictures by succubus id − 1, taken at each opening.
  std::vector<std::string> succubusTachieList;
  // Set in the scene: the pictures in the middle of the circle, by succubus id − 1; the floor
  // that closes the circle.
  std::vector<std::string> skillSuccubusIconList;
  eng::Ref<ShopFloor> floor;
  // Set in the scene, for the player's eye only: the entries' plates, their open and locked
  // pictures, and the label in the cut-in that names the chosen skill.
  std::array<eng::Ref<eng::Image>, 3> entryPlates;
  std::array<std::string, 3> openPlates;
  std::string lockedPlate;
  eng::Ref<eng::Label> cutInName;

  // The succubus whose skills show, the drop slot the skill works on and its skills.
  MasterData::Param* sParam = nullptr;
  eng::ObjectRef selectionObject;
  eng::Ref<CommonSkills> commonSkills;
  // The Skill rows of entries 2 and 3, taken when her level reaches them.
  const MasterData::Param* selectedSkill2 = nullptr;
  const MasterData::Param* selectedSkill3 = nullptr;

  // A chosen skill's cut-in runs.
  bool inSkill() const { return inSkill_; }
  // Whether entry 1, 2 or 3 can be chosen now.
  bool entryAvailable(int entry) const;
  // The circle has been open long enough to take a choice: the second tap of a double tap on
  // the skill button can land on an entry and is no choice.
  bool settled() const;

  void initializeSkill(MasterData::Param* param);
  void getCommonSkills(CommonSkills* skills, eng::Object* obj);
  void pushSkillButton1() { pushSkillButton(1); }
  void pushSkillButton2() { pushSkillButton(2); }
  void pushSkillButton3() { pushSkillButton(3); }

  void awake() override;
  void onDisable() override;

 private:
  void pushSkillButton(int entry);
  void setButton();
  eng::Routine endCutIn(float waitTime);
  // Applies the entry chosen (once) and closes the circle.
  void runEntry();
  void showEntries();

  eng::ObjectRef circle_;
  eng::Ref<eng::Image> skillIcon_;
  std::array<eng::Ref<eng::Label>, 3> skillText_;
  eng::Ref<eng::Image> circleBar_;
  eng::ObjectRef cutInPanel_;
  eng::Ref<eng::Image> cutInAnime_;
  eng::ObjectRef backButton_;
  bool inSkill_ = false;
  // When the circle last opened, in frame seconds.
  double openedAt_ = -1e9;
  // The entry whose cut-in runs and which has not been applied yet; 0 for none.
  int pendingEntry_ = 0;
};

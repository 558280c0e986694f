/*
 * Takes one succubus's skill choice from tap to effect. initializeSkill fills the circle for her,
 * and getCommonSkills separately supplies the table's skills and drop slot. A tap passes
 * pushSkillButton's checks, is kept in pendingEntry_ and starts the cut-in; runEntry then applies
 * it and asks the floor to close the board. runEntry is reached from the end of the cut-in or from
 * onDisable, and pendingEntry_ is what keeps the two paths from applying the choice twice.
 */
#include "game/service/SkillCircle.h"
#include "game/names/MainGameNames.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/service/CommonSkills.h"
#include "game/service/ShopFloor.h"
#include "game/sound/AudioUtil.h"

namespace {

constexpr float kCutInSeconds = 2;
// Entries take taps from this long after the circle opens.
constexpr double kSettleSeconds = 0.3;
// Three points fill the ring: 1 gives 0.35, 2 gives 0.70, and 3 gives 1.05, which initializeSkill
// clamps to 1.
constexpr float kRingPerPoint = 0.35f;
// Levels from which her first and second skills open.
constexpr int kSecondEntryLevel = 10;
constexpr int kThirdEntryLevel = 20;
// An entry she can open but lacks the points for.
constexpr eng::Color kShortOfPoints{0.55f, 0.5f, 0.6f, 1};

const char* const kRouletteLabel =
    "ルーレット\n<size=30>もらえる金額はサキュバスのlvに依存します</size>";
const char* const kRouletteName = "ルーレット";

std::string skillLabel(const MasterData::Param& skill) {
  return skill.name + "\n<size=30>" + skill.explain + "</size>";
}

// The Skill row of that id, or null (with one line) when the table has none.
const MasterData::Param* skillRow(int id) {
  UserData* ud = UserData::instance();
  // Ids count from 1 and are positions in the table, so id 1 is element 0; the rows must stay in
  // id order.
  if (ud && id >= 1 && id <= int(ud->skill.size())) return &ud->skill[std::size_t(id - 1)];
  std::fprintf(stderr, "skill circle: no skill of id %d; the entry stays closed\n", id);
  return nullptr;
}

template <class T>
eng::Ref<T> childComponent(eng::Object* o, const char* path) {
  eng::Object* c = o->find(path);
  return c ? c->getComponent<T>() : nullptr;
}

}  // namespace

void SkillCircle::awake() {
  eng::Object* self = object();
  circle_ = self->find(names::main_game::kCircle);
  skillIcon_ = childComponent<eng::Image>(self, names::main_game::kSkillIconPath);
  for (int i = 0; i < 3; ++i)
    skillText_[i] = childComponent<eng::Label>(self, names::main_game::kSkillTextPaths[i]);
  circleBar_ = childComponent<eng::Image>(self, names::main_game::kCircleBarPath);
  cutInPanel_ = self->find(names::main_game::kCutInPanel);
  if (cutInPanel_)
    cutInAnime_ = childComponent<eng::Image>(cutInPanel_.get(), names::main_game::kCutInImage);
  backButton_ = self->find(names::main_game::kBackButton);
}

bool SkillCircle::entryAvailable(int entry) const {
  // A zero skll_id1 closes all three entries, the roulette included. inSkill_ closes them during a
  // cut-in, so a second tap cannot replace the pending choice.
  if (!sParam || inSkill_ || sParam->skll_id1 == 0) return false;
  switch (entry) {
    case 1:
      return sParam->skill_now >= 1;
    case 2:
      // The row is tested as well as the level and points, so a true result lets pushSkillButton
      // read the skill's name without a null check.
      return sParam->level_now >= kSecondEntryLevel && sParam->skill_now >= 2 && selectedSkill2;
    case 3:
      return sParam->level_now >= kThirdEntryLevel && sParam->skill_now >= 3 && selectedSkill3;
    default:
      return false;
  }
}

bool SkillCircle::settled() const {
  return runtime().time().unscaledTime - openedAt_ >= kSettleSeconds;
}

void SkillCircle::initializeSkill(MasterData::Param* param) {
  openedAt_ = runtime().time().unscaledTime;
  if (circle_) circle_->setActive(true);
  if (backButton_) backButton_->setActive(true);
  if (cutInPanel_) cutInPanel_->setActive(false);
  if (ImageListData* lists = ImageListData::instance())
    succubusTachieList = lists->succubusTachieList;
  sParam = param;
  // With no succubus the circle still shows, but with its previous texts and plates;
  // entryAvailable then refuses each entry because sParam is null.
  if (!param) return;

  const int index = param->id - 1;
  if (skillIcon_ && index >= 0 && index < int(skillSuccubusIconList.size()))
    skillIcon_->sprite = skillSuccubusIconList[std::size_t(index)];

  std::string texts[3] = {kRouletteLabel, "レベル10で開放", "レベル20で開放"};
  // Rows are taken only once her level opens them; a row left from another succubus stays,
  // and the level tests keep it from being used.
  if (param->level_now >= kSecondEntryLevel) {
    selectedSkill2 = skillRow(param->skll_id1);
    // A missing row leaves the label blank, and the null pointer keeps the entry from being
    // chosen.
    texts[1] = selectedSkill2 ? skillLabel(*selectedSkill2) : "";
  }
  if (param->level_now >= kThirdEntryLevel) {
    selectedSkill3 = skillRow(param->skll_id2);
    texts[2] = selectedSkill3 ? skillLabel(*selectedSkill3) : "";
  }
  for (int i = 0; i < 3; ++i)
    if (skillText_[i]) skillText_[i]->text = texts[i];

  // Points can fall below zero (a skill dearer than her points); the ring stays empty then.
  if (circleBar_)
    circleBar_->setFillAmount(std::clamp(float(param->skill_now) * kRingPerPoint, 0.f, 1.f));
  showEntries();
}

void SkillCircle::showEntries() {
  const int gates[3] = {1, kSecondEntryLevel, kThirdEntryLevel};
  for (int i = 0; i < 3; ++i) {
    eng::Image* plate = entryPlates[std::size_t(i)].get();
    if (!plate || !sParam) continue;
    // The picture depends on level alone, the colour on whether she can choose the entry now. At
    // level 12 with 1 point, entry 2 has its open picture dimmed, while entry 3 has the locked one
    // in full colour.
    const bool open = sParam->skll_id1 != 0 && sParam->level_now >= gates[i];
    plate->sprite = open ? openPlates[std::size_t(i)] : lockedPlate;
    plate->color = !open || entryAvailable(i + 1) ? eng::Color::white() : kShortOfPoints;
  }
}

// SkillWindow calls this only after the floor has agreed to open the board, so a tap on another
// table cannot redirect a skill already being chosen.
void SkillCircle::getCommonSkills(CommonSkills* skills, eng::Object* obj) {
  selectionObject = obj;
  commonSkills = skills;
}

void SkillCircle::pushSkillButton(int entry) {
  // Unavailable entries ignore the tap, as does a circle just opened; it stays open.
  if (!settled() || !entryAvailable(entry)) return;
  // Recorded before the cut-in starts, so that onDisable can still apply the choice if the circle
  // is hidden during the wait.
  pendingEntry_ = entry;
  if (cutInName) {
    const MasterData::Param* skill = entry == 2 ? selectedSkill2 : selectedSkill3;
    cutInName->text = entry == 1 ? kRouletteName : skill->name;
  }
  setButton();
  startRoutine(endCutIn(kCutInSeconds));
}

void SkillCircle::setButton() {
  if (commonSkills) commonSkills->succubusParam = sParam;
  inSkill_ = true;
  if (backButton_) backButton_->setActive(false);
  if (circle_) circle_->setActive(false);
  if (cutInPanel_) cutInPanel_->setActive(true);
  AudioUtil::playEffect(runtime(), "SKILL_SE", float(playerrow::effectsAttenuation()));
  const int index = sParam ? sParam->id - 1 : -1;
  if (cutInAnime_ && index >= 0 && index < int(succubusTachieList.size()))
    cutInAnime_->sprite = succubusTachieList[std::size_t(index)];
}

eng::Routine SkillCircle::endCutIn(float waitTime) {
  co_await eng::WaitForSeconds{waitTime};
  if (cutInPanel_) cutInPanel_->setActive(false);
  runEntry();
}

void SkillCircle::runEntry() {
  const int entry = pendingEntry_;
  // Cleared before anything is applied: if closing the board disables this component, onDisable
  // finds 0 and does not run the entry again. The board closes even when commonSkills is gone, in
  // which case the choice has no effect.
  pendingEntry_ = 0;
  if (CommonSkills* skills = commonSkills.get()) {
    if (entry == 1) skills->skillSlotInvocating();
    if (entry == 2 && selectedSkill2)
      skills->isWhichSkillInvoked(*selectedSkill2, selectionObject.get());
    if (entry == 3 && selectedSkill3)
      skills->isWhichSkillInvoked(*selectedSkill3, selectionObject.get());
  }
  if (ShopFloor* shop = floor.get()) shop->skillCloseBoard();
  inSkill_ = false;
}

void SkillCircle::onDisable() {
  // Hidden mid cut-in (the floor was left): the choice stands and is applied now.
  if (pendingEntry_ == 0) return;
  if (cutInPanel_) cutInPanel_->setActive(false);
  runEntry();
}

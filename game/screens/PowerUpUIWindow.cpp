/*
 * Fills the result window in two steps around a level-up. showBefore must run while the row still
 * holds the old values, because initialization later reads the "after" side from the row
 * nextLevelData points to. The skill lines and the new-skill notice follow from the level in that
 * same row.
 */
#include "game/screens/PowerUpUIWindow.h"

#include <charconv>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

namespace {

void setText(const eng::Ref<eng::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string PowerUpUIWindow::multiplierText(float value) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void PowerUpUIWindow::showBefore(const MasterData::Param& succubus) {
  setText(experienceBefore, std::to_string(succubus.level_now));
  setText(communicationBefore, std::to_string(succubus.stamina_magnification));
  setText(profitBefore, multiplierText(succubus.money_magnification));
}

void PowerUpUIWindow::initialization() {
  const MasterData::Param* s = nextLevelData;
  if (!s) return;
  // Ids count from 1, so id 1 takes entry 0. An id outside the list leaves the picture unchanged.
  if (const ImageListData* lists = ImageListData::instance(); lists && tachieImage)
    if (s->id >= 1 && s->id <= int(lists->succubusTachieList.size()))
      tachieImage->sprite = lists->succubusTachieList[std::size_t(s->id - 1)];
  setText(succubusName, s->name);
  setText(experienceAfter, std::to_string(s->level_now));
  setText(communicationAfter, std::to_string(s->stamina_magnification));
  setText(profitAfter, multiplierText(s->money_magnification));
  currentSkillNameAcquisition();
}

void PowerUpUIWindow::currentSkillNameAcquisition() {
  const MasterData::Param* s = nextLevelData;
  UserData* data = UserData::instance();
  if (!s || !data) return;
  std::string second, third;
  for (const MasterData::Param& skill : data->skill) {
    if (skill.id == s->skll_id1) second = skill.name;
    if (skill.id == s->skll_id2) third = skill.name;
  }
  // Her second skill opens at her first story level, the third at her second; a line not yet
  // reached is empty, not left over from the last succubus shown.
  setText(skillText2, s->level_now >= s->number2 ? second : "");
  setText(skillText3, s->level_now >= s->number4 ? third : "");
  // Equality, unlike the >= above, limits the notice to the level that opens a skill. If number2
  // is 5, level 5 plays the sound and shows the notice, while level 6 keeps the skill's name but
  // clears the notice.
  if (s->level_now == s->number2 || s->level_now == s->number4) {
    AudioUtil::playEffect(object()->runtime(), "SKILL_NEW_SE",
                          float(playerrow::effectsAttenuation()));
    setText(skillGet, "スキルGET！！");
  } else {
    setText(skillGet, "");
  }
}

void PowerUpUIWindow::uiClose() {
  object()->setActive(false);
}

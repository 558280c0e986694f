#include "game/screens/TeamCtrl.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/Attribute.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/names/TeamNames.h"
#include "game/sound/AudioUtil.h"

namespace team = names::team;

namespace {

// An open skill reads in the cards' ink; a locked one is greyed.
constexpr eng::Color kOpenInk{0.27f, 0.16f, 0.10f, 1};
constexpr eng::Color kLockedInk{0.50f, 0.45f, 0.47f, 1};

eng::Label* labelAt(eng::Object& card, const char* path) {
  eng::Object* o = card.find(path);
  return o ? o->getComponent<eng::Label>() : nullptr;
}

eng::Image* imageAt(eng::Object& card, const char* path) {
  eng::Object* o = card.find(path);
  return o ? o->getComponent<eng::Image>() : nullptr;
}

// The entry of a list by a code from the tables; none when the code is out of the list.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
  return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}

const MasterData::Param* skillRow(int id) {
  UserData* data = UserData::instance();
  return data && id > 0 ? entry(data->skill, id - 1) : nullptr;
}

// A skill line: the skill's name and what it does, dimmed and marked with the level that opens
// it until she reaches it; hidden when she has no such skill.
void fillSkill(eng::Object& card, const char* line, int skillId, int level, int opensAt) {
  eng::Object* o = card.find(line);
  if (!o) return;
  const MasterData::Param* skill = skillRow(skillId);
  o->setActive(skill != nullptr);
  if (!skill) return;
  bool open = level >= opensAt;
  if (eng::Label* text = labelAt(*o, team::kSkillText)) {
    text->text = skill->name + "\n<size=26>" + skill->explain + "</size>";
    text->color = open ? kOpenInk : kLockedInk;
  }
  if (eng::Object* lock = o->find(team::kSkillLock)) {
    lock->setActive(!open);
    if (eng::Label* when = labelAt(*lock, team::kSkillText))
      when->text = "Lv." + std::to_string(opensAt) + "で開放";
  }
}

// The first line of a succubus without skills says so.
void noSkills(eng::Object& card) {
  eng::Object* o = card.find(team::kSkill1);
  if (!o) return;
  o->setActive(true);
  if (eng::Label* text = labelAt(*o, team::kSkillText)) {
    text->text = "スキルはありません";
    text->color = kLockedInk;
  }
  if (eng::Object* lock = o->find(team::kSkillLock)) lock->setActive(false);
}

}  // namespace

void TeamCtrl::start() {
  eng::Object* tmpl = cardTemplate.get();
  eng::ScrollView* list = memberList.get();
  if (!tmpl || !list || !list->content) return;
  eng::Object* content = list->content.get();
  CommonFunction* common = CommonFunction::instance();
  std::vector<MasterData::Param*> members =
      common ? common->openedSuccubusData() : std::vector<MasterData::Param*>{};
  if (countText) countText->text = std::to_string(members.size()) + "人";

  // The content grows with the cards, never shorter than the view, its top at the view's top.
  float viewHeight = list->object()->size().y;
  float height = std::max(viewHeight, cardStep * float(members.size()));
  content->setSize({content->size().x, height});
  for (std::size_t i = 0; i < members.size(); ++i) {
    eng::Object* card = runtime().instantiate(*tmpl, content, false);
    card->setAnchoredPosition({0, height / 2 - cardStep * (float(i) + 0.5f)});
    fillCard(*card, *members[i]);
    card->setActive(true);
  }
  list->setVerticalNormalizedPosition(1);
}

void TeamCtrl::fillCard(eng::Object& card, const MasterData::Param& succubus) const {
  if (eng::Image* icon = imageAt(card, team::kIcon)) {
    ImageListData* pictures = ImageListData::instance();
    const std::string* key =
        pictures ? entry(pictures->succubusIconList, succubus.id - 1) : nullptr;
    // A row without a picture keeps the card's empty plate.
    if (key) icon->sprite = *key;
  }
  if (eng::Label* name = labelAt(card, team::kNameText)) name->text = succubus.name;

  const std::string* badge = entry(attributeIcons, succubus.attribute);
  const eng::Color* colour = entry(attributeColors, succubus.attribute);
  if (eng::Image* icon = imageAt(card, team::kAttributeIcon)) {
    icon->object()->setActive(badge != nullptr);
    if (badge) icon->sprite = *badge;
  }
  if (eng::Label* word = labelAt(card, team::kAttributeText)) {
    const char* name = attributeName(succubus.attribute);
    word->text = name ? name : "";
    if (colour) word->color = *colour;
  }
  if (eng::Image* stripe = imageAt(card, team::kStripe); stripe && colour) stripe->color = *colour;

  if (eng::Label* level = labelAt(card, team::kLevelText))
    level->text = "Lv." + std::to_string(succubus.level_now);
  if (eng::Label* points = labelAt(card, team::kSkillPointText))
    points->text = succubus.skill_limit > 0
                       ? "スキルポイント " + std::to_string(succubus.skill_now) + "/" +
                             std::to_string(succubus.skill_limit)
                       : "スキルなし";
  // skll_id1 0 takes every skill away from her.
  bool skilled = succubus.skill_limit > 0 && succubus.skll_id1 != 0;
  fillSkill(card, team::kSkill1, skilled ? succubus.skll_id1 : 0, succubus.level_now,
            kSecondSkillLevel);
  fillSkill(card, team::kSkill2, skilled ? succubus.skll_id2 : 0, succubus.level_now,
            kThirdSkillLevel);
  if (!skilled) noSkills(card);
}

void TeamCtrl::buttonRemoveScene() {
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->buttonRemoveScene(std::string(sceneName(SceneType::unit_organization)));
}

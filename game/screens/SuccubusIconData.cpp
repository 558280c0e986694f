/*
 * Each icon finds the same detail panel by name when it wakes, and select writes its succubus into
 * it, so the panel shows whoever was tapped last. Missing panel parts are skipped one by one, and
 * the rest still fill in. The price and stats are read from the live row at the tap, so after a
 * level-up or a change of gold select must run again to refresh them.
 */
#include "game/screens/SuccubusIconData.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/UserData.h"
#include "game/names/EnhancementNames.h"
#include "game/screens/EnhancementCtrl.h"
#include "game/screens/PowerUpUIWindow.h"

namespace {

namespace enh = names::enhancement;

template <class T>
T* componentOf(eng::Object* o) {
  return o ? o->getComponent<T>() : nullptr;
}

// A missing group or point gives null, which setText later ignores.
eng::Label* pointBelow(eng::Object* status, const char* stat) {
  eng::Object* group = status ? status->find(stat) : nullptr;
  return componentOf<eng::Label>(group ? group->find(enh::kPoint) : nullptr);
}

void setText(const eng::Ref<eng::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Turns an id counted from 1 into an entry: id 3 gives index 2, while 0 or an id past the end
// gives null. The pointer is good only while the list is unchanged.
const std::string* at(const std::vector<std::string>& list, int id) {
  return id >= 1 && id <= int(list.size()) ? &list[std::size_t(id - 1)] : nullptr;
}

}  // namespace

void SuccubusIconData::awake() {
  if (const ImageListData* lists = ImageListData::instance()) {
    succubusIconList = lists->succubusIconList;
    succubusTachieList = lists->succubusTachieList;
  }
  eng::Runtime& rt = runtime();
  charData_ = rt.find(enh::kChar);
  eng::Object* picture = rt.find(enh::kCharImage);
  charImage_ = componentOf<eng::Image>(picture);
  charImageAnimator_ = componentOf<eng::Animator>(picture);
  charText_ = componentOf<eng::Label>(rt.find(enh::kCharText));
  charLevelText_ = componentOf<eng::Label>(rt.find(enh::kCharStatusText));
  strengthenButton_ = componentOf<eng::Image>(rt.find(enh::kStrengthenButtonMask));
  nowStatus_ = rt.find(enh::kNowStatus);
  serviceAbbreviated_ = pointBelow(nowStatus_.get(), enh::kCommunication);
  profitRate_ = pointBelow(nowStatus_.get(), enh::kProfit);
  skillCount_ = pointBelow(nowStatus_.get(), enh::kSkill);
  totalExp_ = pointBelow(nowStatus_.get(), enh::kExperience);
  // Blanks the shared labels so that no text from the layout shows before a succubus is selected.
  for (const eng::Ref<eng::Label>* l :
       {&charText_, &charLevelText_, &serviceAbbreviated_, &profitRate_, &skillCount_, &totalExp_})
    setText(*l, "");
}

void SuccubusIconData::start() {
  if (charImage_) charImage_->object()->setActive(false);
}

void SuccubusIconData::onPointerClick(eng::PointerEventData&) {
  select();
}

// Without a row, user data or a player record it leaves both the panel and the selection as they
// were.
void SuccubusIconData::select() {
  const MasterData::Param* s = succubusData;
  UserData* data = UserData::instance();
  if (!s || !data || data->player.empty()) return;
  if (eng::Image* picture = charImage_.get()) {
    picture->object()->setActive(true);
    // Plays the state the animator is already in, so the picture's animation runs again on a
    // repeated tap. The object is switched on first.
    if (eng::Animator* anim = charImageAnimator_.get()) anim->play(anim->currentStateName(), 0, 0);
    if (const std::string* key = at(succubusTachieList, s->id)) picture->sprite = *key;
  }
  setText(charText_, s->name);

  // Starts covered and is cleared in one case only: below the level limit with enough gold. At a
  // price of 1500, 1500 gold uncovers the button, while 1499 keeps it covered and adds the red
  // line.
  bool covered = true;
  std::string cost;
  if (s->level_now == s->level_limit) {
    cost = "レベルが最大です";
  } else {
    cost = "次のレベルまで...\n" + CommonFunction::withComma(s->exp_limit) + "G";
    // Exactly the price is enough.
    if (data->player[0].money < s->exp_limit)
      cost += "\n<color=#ff0000>Gが足りません</color>";
    else
      covered = false;
  }
  setText(charLevelText_, std::move(cost));
  // This image is the mask over the button, so active means the button is covered.
  if (strengthenButton_) strengthenButton_->object()->setActive(covered);
  statsAcquisition();

  // Looked up afresh on every tap. The controller is told last, once the panel is filled, and
  // receives the live row, not a copy.
  eng::Object* root = object()->root();
  enhancementCtrl = root ? root->getComponent<EnhancementCtrl>() : nullptr;
  if (EnhancementCtrl* ctrl = enhancementCtrl.get()) ctrl->setSelectingData(succubusData);
}

// Dereferences succubusData unchecked, so it may be called only after select's null test. The
// multiplier uses the result window's formatter, so both screens write it alike.
void SuccubusIconData::statsAcquisition() {
  const MasterData::Param& s = *succubusData;
  setText(serviceAbbreviated_, std::to_string(s.stamina_magnification));
  setText(profitRate_, PowerUpUIWindow::multiplierText(s.money_magnification));
  setText(skillCount_, std::to_string(s.skill_now));
  setText(totalExp_, std::to_string(s.level_now));
}

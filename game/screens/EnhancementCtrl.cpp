/*
 * Runs the level-up screen directly on live table rows: the succubi come from CommonFunction and
 * the player from UserData, so a change made here is a change to the tables that get saved. A
 * level-up passes from the button through the dialog's callback to the purchase, then to the
 * result window and the refreshed labels. Every step works on the one row in selectingData_. The
 * dialog ref, storyPending_ and leaving_ keep a purchase, a story and the way out from being
 * started on top of each other.
 */
#include "game/screens/EnhancementCtrl.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/names/EnhancementNames.h"
#include "game/navigation/CoverUI.h"
#include "game/screens/PowerUpUIWindow.h"
#include "game/screens/SuccubusIconData.h"
#include "game/sound/AudioUtil.h"
#include "game/widgets/ConfirmBox.h"

namespace {

namespace enh = names::enhancement;

// From eight succubi on the grid is taller than its view.
constexpr std::size_t kIconsWithoutScrolling = 7;

// Points into the player vector itself, so callers fetch it afresh for each use and test for null;
// a stored copy would dangle if the vector reallocated.
MasterData::Param* playerRow() {
  UserData* data = UserData::instance();
  return data && !data->player.empty() ? &data->player[0] : nullptr;
}

}  // namespace

void EnhancementCtrl::awake() {
  eng::Runtime& rt = runtime();
  if (eng::Object* view = rt.find(enh::kScrollView))
    scrollRect_ = view->getComponent<eng::ScrollView>();
  headArrow_ = rt.find(enh::kHeadArrow);
  bottomArrow_ = rt.find(enh::kBottomArrow);
  if (eng::Object* money = rt.find(enh::kMoneyTexts)) {
    possessionMoney_ = money->getComponent<eng::Label>();
    if (possessionMoney_)
      if (const MasterData::Param* p = playerRow())
        possessionMoney_->text = CommonFunction::withComma(p->money);
  }
  // Found and kept before it is hidden, so the later steps go through these refs and need no
  // search by name.
  powerUpUiObj_ = rt.find(enh::kPowerUpUi);
  if (eng::Object* window = powerUpUiObj_.get()) {
    powerUpUiScript_ = window->getComponent<PowerUpUIWindow>();
    window->setActive(false);
  }
  loadingObj = rt.find(enh::kLoading);
}

void EnhancementCtrl::start() {
  AudioUtil::playMusic(runtime(), "ENHANCEMENT_BGM", float(playerrow::musicAttenuation()));
  // Both arrows start hidden and, with seven succubi or fewer, stay hidden, because arrowHidden()
  // then returns before touching them.
  if (headArrow_) headArrow_->setActive(false);
  if (bottomArrow_) bottomArrow_->setActive(false);
  // The list has to be filled first: setBottomSlot() makes one icon for each row in it.
  openedSuccubusData();
  setBottomSlot();
}

void EnhancementCtrl::update() {
  arrowHidden();
  // A recollection runs over this screen: the cover goes once the story is up and draws over
  // us, and the screen takes presses again once the story has gone.
  if (!storyPending_) return;
  // The story scene may not be up in the first frames after the request. storySeen_ tells that
  // wait from the story's end; without it the first frame with no story scene would clear
  // storyPending_ too early.
  const bool story = runtime().sceneByName(sceneName(SceneType::adventure)) != nullptr;
  if (story && !storySeen_) {
    storySeen_ = true;
    if (eng::Object* cover = loadingObj.get()) cover->setActive(false);
  } else if (!story && storySeen_) {
    storyPending_ = storySeen_ = false;
  }
}

void EnhancementCtrl::openedSuccubusData() {
  if (CommonFunction* common = CommonFunction::instance())
    openedSuccubusList_ = common->openedSuccubusData();
}

// Clones the pattern icon once per row and ties each clone to its live row. Pictures are stored by
// id - 1, so id 3 takes entry 2; an id outside the list keeps the picture the clone came with.
void EnhancementCtrl::setBottomSlot() {
  eng::Runtime& rt = runtime();
  eng::Object* content = rt.find(enh::kContent);
  eng::Object* pattern = rt.find(enh::kSuccubusIcon);
  if (!content || !pattern) return;
  const auto* lists = ImageListData::instance();
  for (MasterData::Param* succubus : openedSuccubusList_) {
    eng::Object* icon = rt.instantiate(*pattern, content, false);
    auto* data = icon->getComponent<SuccubusIconData>();
    if (!data) continue;
    selectingIcon_.emplace_back(data);
    data->succubusData = succubus;
    const int index = succubus->id - 1;
    if (auto* picture = icon->getComponent<eng::Image>();
        picture && lists && index >= 0 && index < int(lists->succubusIconList.size()))
      picture->sprite = lists->succubusIconList[std::size_t(index)];
  }
  // Hidden after the loop, so that the clones are not taken from a pattern already switched off;
  // the pattern itself stands for no succubus.
  pattern->setActive(false);
}

void EnhancementCtrl::arrowHidden() {
  if (openedSuccubusList_.size() <= kIconsWithoutScrolling || !scrollRect_) return;
  // Rounded down to tenths: 0.97 becomes 0.9 and shows both arrows, 0.05 becomes 0 and hides the
  // bottom one. The head arrow goes only when the position reaches 1, and 10 / 10 is exactly 1, so
  // the comparison below holds.
  const float v = std::floor(scrollRect_->verticalNormalizedPosition() * 10) / 10;
  if (headArrow_) headArrow_->setActive(v != 1);
  if (bottomArrow_) bottomArrow_->setActive(v > 0);
}

void EnhancementCtrl::buttonEnhancement() {
  MasterData::Param* succubus = selectingData_;
  // A second press while the question is up asks nothing more.
  if (!succubus || confirmDialog_ || leaving_ || storyPending_) return;
  // exp_limit is the price in G of the next level; the same field is checked and paid in
  // saveMoneyAndLv().
  std::string text = "<size=50>Lv" + CommonFunction::withComma(succubus->level_now) + " → " +
                     CommonFunction::withComma(succubus->level_now + 1) + "</size>\n\n\nGを" +
                     CommonFunction::withComma(succubus->exp_limit) +
                     "消費します。\nよろしいですか？";
  // Called before the purchase because saveMoneyAndLv() overwrites this same row, after which the
  // old values are gone.
  if (powerUpUiScript_) powerUpUiScript_->showBefore(*succubus);
  // The callback holds a ref rather than this, and does nothing if the screen has gone by the time
  // the answer comes.
  eng::Ref<EnhancementCtrl> self(this);
  ConfirmBox* box = ConfirmBox::openUnder(*object(), std::move(text), [self](bool yes) {
    if (EnhancementCtrl* ctrl = self.get()) ctrl->confirmed(yes);
  });
  if (box) confirmDialog_ = box->object();
}

void EnhancementCtrl::confirmed(bool yes) {
  // Only the first answer counts: a second press lands before the dialog has gone.
  eng::Object* dialog = confirmDialog_.get();
  if (!dialog) return;
  confirmDialog_.reset();
  dialog->destroy();
  if (!yes) return;
  // Null means that nothing was changed or paid, so there is no sound, no result window and no
  // refresh.
  MasterData::Param* levelled = saveMoneyAndLv();
  if (!levelled) return;
  AudioUtil::playEffect(runtime(), "LV_UP_SE", float(playerrow::effectsAttenuation()));
  if (eng::Object* window = powerUpUiObj_.get()) window->setActive(true);
  if (PowerUpUIWindow* window = powerUpUiScript_.get()) {
    window->nextLevelData = levelled;
    window->initialization();
  }
  uiUpdate();
}

MasterData::Param* EnhancementCtrl::saveMoneyAndLv() {
  UserData* data = UserData::instance();
  MasterData::Param* p = playerRow();
  MasterData::Param* r = selectingData_;
  if (!data || !p || !r) return nullptr;
  // The cover keeps the button from being pressed in these cases; a level bought anyway would
  // take the gold below zero or read past the level table.
  const int level = r->level_now + 1;
  if (r->level_now >= r->level_limit || p->money < r->exp_limit) return nullptr;
  if (level < 1 || level > int(data->lvDesign.size())) {
    std::cerr << "level table: no row for level " << level << " of succubus " << r->id
              << "; no level-up\n";
    return nullptr;
  }
  // Entry 0 holds level 1, so reaching level 10 reads entry 9. The number fields mean different
  // things by table: here they are price, skill and the two magnifications, while in a succubus
  // row number2 to number4 serve her stories.
  const MasterData::Param& row = data->lvDesign[std::size_t(level - 1)];
  r->level_now = level;
  // The order matters: the old price moves to exp_now before the new one replaces it, and the
  // payment below takes exp_now. With a price of 300 and a table value of 450, exp_now becomes
  // 300, exp_limit 450, and 300 is deducted.
  r->exp_now = r->exp_limit;
  r->exp_limit = row.number1;
  r->skill_now = row.number2;
  r->money_magnification = row.number3;
  r->stamina_magnification = row.number4;
  p->money -= r->exp_now;
  // The gold paid and the level bought in one transaction: a crash or a full disk between two
  // saves would keep the one without the other.
  data->save({UserData::DataType::PLAYER, UserData::DataType::SUCCUBUS});
  return r;
}

void EnhancementCtrl::uiUpdate() {
  if (const MasterData::Param* p = playerRow(); p && possessionMoney_)
    possessionMoney_->text = CommonFunction::withComma(p->money);
  // By her row, not her id: a succubus an ad bonus brought joins out of id order.
  for (const eng::Ref<SuccubusIconData>& icon : selectingIcon_)
    if (icon && icon->succubusData == selectingData_) {
      // Selects the icon again now that its row holds the new level.
      icon->select();
      break;
    }
}

// The levels must match exactly. With number2 = 10, number4 = 20 and number3 = 21, level 10 plays
// stage 21, level 20 plays stage 22, and level 11 plays nothing. If both levels were equal,
// storyPending_ would stop the second story from starting over the first.
void EnhancementCtrl::adventureReproducing() {
  const MasterData::Param* r = selectingData_;
  if (!r || storyPending_ || leaving_) return;
  const int first = int(r->number3);
  if (r->level_now == r->number2) play(first);
  if (!storyPending_ && r->level_now == r->number4) play(first + 1);
}

void EnhancementCtrl::play(int stage) {
  CommonFunction* common = CommonFunction::instance();
  if (!common) return;
  // From here until update() sees the story gone, the level-up, story and back buttons do nothing.
  storyPending_ = true;
  storySeen_ = false;
  if (eng::Object* cover = loadingObj.get()) {
    cover->setActive(true);
    if (auto* ui = cover->getComponent<CoverUI>()) ui->fadeOut(0.5f);
  }
  // Set before the move, so the story knows which screen to come back to.
  common->whereFromAdventureWithIs = std::string(sceneName(SceneType::enhancement));
  common->moveAdventure(stage, loadingObj.get());
}

void EnhancementCtrl::buttonRemoveScene() {
  if (leaving_ || storyPending_) return;
  // Not cleared again in this class: once leaving, further presses on back, level-up or story are
  // ignored.
  leaving_ = true;
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->buttonRemoveScene(std::string(sceneName(SceneType::enhancement)));
}

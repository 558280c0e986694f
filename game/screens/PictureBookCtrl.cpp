/*
 * Three list buttons share one panel and one icon grid: each hands its rows of the user data to
 * openList, which sets the title, shows the panel and has listAcquisition clone an icon per listed
 * row. iconList holds those clones in creation order, and showPage works out from it alone which
 * icons and page turners are visible. The icons keep pointers into the UserData vectors, so these
 * must not grow or be reordered while a list is open. Closing the panel removes the clones, which
 * leaves the grid empty for the next list.
 */
#include "game/screens/PictureBookCtrl.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/CommonFunction.h"
#include "game/data/PlayerRow.h"
#include "game/data/UserData.h"
#include "game/names/PictureBookNames.h"
#include "game/sound/AudioUtil.h"

namespace pb = names::picture_book;

void PictureBookCtrl::awake() {
  eng::Runtime& rt = runtime();
  choiceObj = rt.find(pb::kChoice);
  pictureBookListObj = rt.find(pb::kPictureBookList);
  if (eng::Object* list = pictureBookListObj.get())
    if (eng::Object* title = list->find(pb::kDetailTitle))
      detailTitle = title->getComponent<eng::Label>();
  iconOriginal = rt.find(pb::kImageIcon);
  if (eng::Object* list = pictureBookListObj.get()) list->setActive(false);
}

void PictureBookCtrl::start() {
  AudioUtil::playMusic(runtime(), "PICTUREBOOK_BGM", float(playerrow::musicAttenuation()));
  if (CommonFunction* common = CommonFunction::instance()) {
    // Stories replayed from here unlock nothing and come back here.
    common->whereFromAdventureWithIs = std::string(sceneName(SceneType::picture_book));
    common->doNotMove = true;
  }
}

void PictureBookCtrl::buttonRetrospective() {
  if (UserData* data = UserData::instance())
    openList("回想シーン", data->story, Destination::Story);
}

void PictureBookCtrl::buttonSuccubusPictureBook() {
  if (UserData* data = UserData::instance())
    openList("サキュバス図鑑", data->succubus, Destination::Succubus);
}

void PictureBookCtrl::buttonAdventurerIllustratedBook() {
  if (UserData* data = UserData::instance())
    openList("冒険者図鑑", data->brave, Destination::Brave);
}

// The rows are taken by non-const reference because every icon keeps a pointer to its own row. The
// panel is shown before the icons are made, as listAcquisition looks up the grid inside it by
// name.
void PictureBookCtrl::openList(const char* title, std::vector<MasterData::Param>& rows,
                               Destination list) {
  if (detailTitle) detailTitle->text = title;
  openDetail();
  listAcquisition(rows, list);
}

void PictureBookCtrl::openDetail() {
  if (eng::Object* o = choiceObj.get()) o->setActive(false);
  if (eng::Object* o = pictureBookListObj.get()) o->setActive(true);
}

// Does nothing, not even clearing the old icons, when the template or the grid can't be found. The
// template is active only while it is being copied and is hidden again once the loop ends.
void PictureBookCtrl::listAcquisition(std::vector<MasterData::Param>& rows, Destination list) {
  eng::Object* original = iconOriginal.get();
  eng::Object* parent = runtime().find(pb::kRetrospectiveList);
  if (!original || !parent) return;
  // A list opened twice in a row (a double tap) starts afresh rather than doubling up.
  listInitializing();
  original->setActive(true);
  for (MasterData::Param& row : rows) {
    // A story row with number4 at 0 gets no icon at all, not even a locked one, so it takes up no
    // place on a page.
    if (list == Destination::Story && row.number4 == 0) continue;
    eng::Object* clone = runtime().instantiate(*original, parent, false);
    auto* icon = clone->getComponent<FlashbackIcon>();
    if (!icon) continue;
    iconList.emplace_back(icon);
    // Points at the live row, which is why the loop variable must stay a reference: the address of
    // a copy would dangle after this pass.
    icon->detailData = &row;
    icon->genre = list;
    const bool met = FlashbackIcon::unlocked(row, list);
    // Three cases: the lock for a row not yet met, the icon's own picture when iconFor finds one,
    // and otherwise an empty key, so that the template's picture doesn't stay on the clone.
    if (auto* image = clone->getComponent<eng::Image>()) {
      if (!met)
        image->sprite = lockIcon;
      else if (const std::string* key = icon->iconFor(row))
        image->sprite = *key;
      else
        image->sprite.clear();
    }
    // Who or what it is, once met; not yet met, nothing gives it away.
    if (icon->nameLabel) icon->nameLabel->text = met ? row.name : "？？？";
    // The size already includes this icon, so the 12th stays visible and the 13th is the first to
    // be hidden. showPage(false) below applies the same split and also sets the page turners.
    if (int(iconList.size()) > kIconsPerPage) clone->setActive(false);
  }
  original->setActive(false);
  showPage(false);
}

// Only children bearing the clone name are destroyed; anything else under the grid stays. The list
// is emptied as well, since showPage and the page limit both count from it.
void PictureBookCtrl::listInitializing() {
  if (eng::Object* parent = runtime().find(pb::kRetrospectiveList))
    for (eng::Object* child : parent->children())
      if (child->name() == pb::kImageIconClone) child->destroy();
  iconList.clear();
}

void PictureBookCtrl::closeDetail() {
  listInitializing();
  if (eng::Object* o = choiceObj.get()) o->setActive(true);
  if (eng::Object* o = pictureBookListObj.get()) o->setActive(false);
}

void PictureBookCtrl::closeCharBase() {
  eng::Runtime& rt = runtime();
  charProfileObj = rt.find(pb::kCharProfile);
  profileBackObj = rt.find(pb::kProfileBackButton);
  if (eng::Object* o = charProfileObj.get()) o->setActive(false);
  if (eng::Object* o = profileBackObj.get()) o->setActive(false);
}

void PictureBookCtrl::closeBraveBase() {
  eng::Runtime& rt = runtime();
  braveProfileObj = rt.find(pb::kBraveProfile);
  profileBackBraveObj = rt.find(pb::kProfileBackButtonBrave);
  if (eng::Object* o = braveProfileObj.get()) o->setActive(false);
  if (eng::Object* o = profileBackBraveObj.get()) o->setActive(false);
}

void PictureBookCtrl::pageFront() {
  showPage(true);
}

void PictureBookCtrl::pageBack() {
  showPage(false);
}

// Position counts from 0, so positions 0 to 11 belong to page 1 and 12 onwards to page 2. With 15
// icons, page 2 shows positions 12 to 14 and hides the rest.
void PictureBookCtrl::showPage(bool second) {
  // Icons from the 25th on come with page 2: there is no third page.
  int position = 0;
  for (const eng::Ref<FlashbackIcon>& icon : iconList) {
    eng::Object* o = icon ? icon->object() : nullptr;
    // Skipped icons don't advance the position, so one that is gone leaves no gap on its page.
    if (!o || o->name() != pb::kImageIconClone) continue;
    o->setActive((position >= kIconsPerPage) == second);
    ++position;
  }
  // After the loop, position is the number of icons counted. Exactly 12 hides both turners; 13
  // shows the front one on page 1 and the back one on page 2.
  const bool twoPages = position > kIconsPerPage;
  if (eng::Object* o = pageFrontButton.get()) o->setActive(twoPages && !second);
  if (eng::Object* o = pageBackButton.get()) o->setActive(twoPages && second);
}

void PictureBookCtrl::buttonRemoveScene() {
  if (leaving_) return;
  // Set before the move is requested and not reset in this class, so a second tap can't clear the
  // audio or request the move again.
  leaving_ = true;
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->buttonRemoveScene(std::string(sceneName(SceneType::picture_book)));
}

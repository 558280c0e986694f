#include "scenes/PictureBookScene.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/names/MenuNames.h"
#include "game/names/PictureBookNames.h"
#include "game/names/StartupNames.h"
#include "game/screens/CharProfile.h"
#include "game/screens/FlashbackIcon.h"
#include "game/screens/PictureBookCtrl.h"
#include "game/widgets/GridLayout.h"
#include "game/widgets/ShowWith.h"
#include "scenes/MenuScenes.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace pb = names::picture_book;

constexpr int kSuccubi = 12;
constexpr int kAdventurers = 20;
constexpr eng::Vec2 kIconSize{200, 200};
constexpr eng::Vec2 kBackPos{-380, -820};
// The list's grid: its first icon's place and the room each icon with its name takes (three
// across, four down).
constexpr eng::Vec2 kFirstIcon{-280, 480};
constexpr eng::Vec2 kCell{280, 265};
constexpr eng::Color kShade{0.04f, 0.02f, 0.10f, 0.72f};

// Profile pictures by id; entry 0 is never shown.
std::vector<std::string> profilePictures(const char* prefix, int count) {
  std::vector<std::string> keys{""};
  for (int i = 1; i <= count; ++i) keys.push_back(numberedKey(prefix, i));
  return keys;
}

// The back buttons, all in one place; the Back key presses the one on top.
eng::Button* backButton(eng::Object* parent, const char* name) {
  eng::Button* b =
      closeButton(parent, name, "Sprites/UI/ButtonBack", {220, 110}, kBackPos, "もどる", 40);
  clearOfArrow(b);
  return b;
}

// One of the three cards of the choice panel: its picture, the list's name right of it.
eng::Button* choiceCard(eng::Object* parent, const char* name, const char* sprite, float y,
                        const char* text) {
  eng::Button* b =
      button(parent, name, sprite, {900, 300}, {0, y}, text, 60, ButtonDown::SE::OK_SE);
  if (eng::Object* l = b->object()->find(kButtonLabel)) {
    l->setSize({520, 120});
    l->setAnchoredPosition({150, 6});
  }
  return b;
}

// The list panel: its title, the grid of icons, the page turners and the way back.
eng::Object* listPanel(eng::Object* root, PictureBookCtrl* ctrl) {
  eng::Object* list = container(root, pb::kPictureBookList, kCanvasSize);
  eng::Object* frame =
      image(list, "Background", "Sprites/PictureBook/ListPanel", {1000, 1480}, {0, 40})->object();
  eng::Label* title = label(frame, "Title", "", {760, 100}, {0, 665}, 64);
  title->bold = true;
  title->outline = kOutlinePurple;

  // Three across from the first icon's place down; its top edge stays put.
  eng::Object* grid = container(list, pb::kRetrospectiveList, {kCell.x * 3, 0});
  grid->setPivot({0.5f, 1});
  grid->setAnchoredPosition({kFirstIcon.x + kCell.x, kFirstIcon.y + kCell.y / 2});
  auto* layout = grid->addComponent<GridLayout>();
  layout->columns = 3;
  layout->cell = kCell;

  eng::Button* front = button(list, pb::kPageFrontButton, "Sprites/PictureBook/PageNext",
                              {150, 150}, {380, -560}, "", 0, ButtonDown::SE::OK_SE);
  front->onClick.add(ctrl, &PictureBookCtrl::pageFront);
  eng::Button* back = button(list, pb::kPageBackButton, "Sprites/PictureBook/PagePrev", {150, 150},
                             {-380, -560}, "", 0, ButtonDown::SE::OK_SE);
  back->onClick.add(ctrl, &PictureBookCtrl::pageBack);
  ctrl->pageFrontButton = front->object();
  ctrl->pageBackButton = back->object();

  backButton(list, pb::kCloseDetailButton)->onClick.add(ctrl, &PictureBookCtrl::closeDetail);
  return list;
}

// A profile panel over the list: a shade that takes every tap, the frame, the name in its
// band, the picture in its window, the attribute line and the profile text.
CharProfile* profilePanel(eng::Object* root, const char* name, const char* pictures, int count) {
  eng::Object* o = container(root, name, kCanvasSize);
  panel(o, "Shade", kShade, kCanvasSize);
  image(o, "Frame", "Sprites/PictureBook/ProfilePanel", {1000, 1560}, {0, 40});
  auto* profile = o->addComponent<CharProfile>();
  profile->profileImage = image(o, "ProfileImage", "", {480, 600}, {0, 350})->object();
  profile->sprites = profilePictures(pictures, count);

  eng::Label* who = label(o, "NameText", "", {880, 100}, {0, 752}, 60);
  who->bold = true;
  who->wrap = false;
  who->outline = kOutlinePurple;
  eng::Label* attribute = label(o, "AttributeText", "", {880, 70}, {0, 0}, 44, kInkBrown);
  attribute->bold = true;
  eng::Label* text = label(o, "ProfileText", "", {840, 280}, {0, -210}, 36, kInkBrown);
  text->alignment = eng::TextAlign::UpperLeft;
  profile->nameText = who;
  profile->attributeText = attribute;
  profile->profileText = text;
  o->setActive(false);
  return profile;
}

// The succubus panel's three buttons, each with the level it opens at under it.
void levelButtons(CharProfile* profile) {
  eng::Object* o = profile->object();
  struct Entry {
    const char* name;
    const char* text;
    const char* from;
    float x;
    void (CharProfile::*action)();
  };
  for (const Entry& e :
       {Entry{pb::kRecollectionButton1, "回想１", "Lv.10から", -310,
              &CharProfile::recollectionButton1},
        Entry{pb::kRecollectionButton2, "回想２", "Lv.20から", 0,
              &CharProfile::recollectionButton2},
        Entry{pb::kCgButton, "イラスト", "Lv.20から", 310, &CharProfile::cgButton}}) {
    eng::Button* b = button(o, e.name, "Sprites/UI/ButtonSmall", {300, 110}, {e.x, -470}, e.text,
                            38, ButtonDown::SE::OK_SE);
    b->onClick.add(profile, e.action);
    label(o, std::string(e.name) + "Level", e.from, {300, 50}, {e.x, -555}, 28, kInkBrown)
        ->raycastTarget = false;
  }
}

}  // namespace

void buildPictureBookScene(eng::Scene& s) {
  eng::Object* canvas =
      canvasRoot(s, std::string(names::menu::kCanvasPrefix) + "picture_book", kMenuSortingOrder);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(canvas, "Backdrop", "Sprites/UI/MenuBackground", kCanvasSize);
  eng::Object* root = container(canvas, pb::kPictureBook, kCanvasSize);
  eng::Object* cover = loadingCover(s, names::startup::kLoading);

  // The controller wakes after the panels and the template exist: it finds them by name.
  eng::Object* choice = container(root, pb::kChoice, kCanvasSize);
  eng::Label* heading = label(choice, "Heading", "図鑑", {800, 110}, {0, 790}, 72);
  heading->bold = true;
  heading->outline = kOutlinePurple;

  auto* ctrl = root->addComponent<PictureBookCtrl>();
  ctrl->lockIcon = "Sprites/PictureBook/Lock";
  choiceCard(choice, pb::kSuccubusButton, "Sprites/PictureBook/ChoiceSuccubus", 420,
             "サキュバス図鑑")
      ->onClick.add(ctrl, &PictureBookCtrl::buttonSuccubusPictureBook);
  choiceCard(choice, pb::kStoryButton, "Sprites/PictureBook/ChoiceStory", 60, "回想シーン")
      ->onClick.add(ctrl, &PictureBookCtrl::buttonRetrospective);
  choiceCard(choice, pb::kBraveButton, "Sprites/PictureBook/ChoiceBrave", -300, "冒険者図鑑")
      ->onClick.add(ctrl, &PictureBookCtrl::buttonAdventurerIllustratedBook);

  eng::Object* list = listPanel(root, ctrl);

  CharProfile* succubus =
      profilePanel(root, pb::kCharProfile, "Sprites/PictureBook/SuccubusProfile", kSuccubi);
  levelButtons(succubus);
  eng::Button* succubusBack = backButton(root, pb::kProfileBackButton);
  succubusBack->onClick.add(ctrl, &PictureBookCtrl::closeCharBase);
  succubusBack->object()->setActive(false);

  CharProfile* brave =
      profilePanel(root, pb::kBraveProfile, "Sprites/PictureBook/BraveProfile", kAdventurers);
  // Where her panel has its buttons, his has the café's crest.
  decor(brave->object(), "Crest", "Sprites/UI/CoverLogo", {230, 230}, {0, -500});
  eng::Button* braveBack = backButton(root, pb::kProfileBackButtonBrave);
  braveBack->onClick.add(ctrl, &PictureBookCtrl::closeBraveBase);
  braveBack->object()->setActive(false);

  // The picture viewer, over everything of the screen: a tap anywhere closes it.
  eng::Object* viewer = image(root, pb::kPictureViewer, "", kCanvasSize)->object();
  auto* viewerTap = viewer->addComponent<eng::Button>();
  viewerTap->onClick.add(succubus, &CharProfile::cgButtonClose);
  closeButton(viewer, "CloseButton", "Sprites/UI/ButtonClose", {110, 110}, {455, 865}, "", 0)
      ->onClick.add(succubus, &CharProfile::cgButtonClose);
  viewer->setActive(false);

  // The way back to the floor, at the root like every menu screen's, shown with the choice.
  eng::Button* leave = backButton(canvas, pb::kBackButton);
  leave->onClick.add(ctrl, &PictureBookCtrl::buttonRemoveScene);
  auto* withChoice = canvas->addComponent<ShowWith>();
  withChoice->leader = choice;
  withChoice->followers = {leave->object()};

  for (CharProfile* p : {succubus, brave}) p->loadingObj = cover;
  for (int i = 1; i <= kSuccubi; ++i)
    succubus->cgImage.push_back(numberedKey("Sprites/PictureBook/Picture", i));
  succubus->cgObj = viewer;

  // The icon template, at the grid's first place; its clones go into the grid.
  eng::Button* iconTap =
      button(list, pb::kImageIcon, "", kIconSize, kFirstIcon, "", 0, ButtonDown::SE::OK_SE);
  auto* flashback = iconTap->object()->addComponent<FlashbackIcon>();
  flashback->charProfileObj = succubus->object();
  flashback->braveProfileObj = brave->object();
  flashback->profileBackButtonObj = succubusBack->object();
  flashback->profileBackButtonBraveObj = braveBack->object();
  iconTap->onClick.add(flashback, &FlashbackIcon::pushButton);
  eng::Label* name = label(iconTap->object(), "Name", "", {270, 40}, {0, -122}, 28, kInkBrown);
  name->bold = true;
  name->wrap = false;
  name->raycastTarget = false;
  flashback->nameLabel = name;
}

}  // namespace scenes

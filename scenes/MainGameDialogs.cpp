// The shop floor's dialogs: the new adventurer, the new succubus, the tutorial and the
// ad bonus. Each draws on its own layer above the floor's mask.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/AdVideoStatus.h"
#include "game/names/MainGameNames.h"
#include "game/shop/NewAdventurerDialog.h"
#include "game/shop/NewSuccubusDialog.h"
#include "game/shop/TutorialDialog.h"
#include "scenes/MainGameParts.h"
#include "scenes/TutorialPages.h"
#include "scenes/Widgets.h"

namespace scenes::maingame {

namespace {

// The ad-bonus dialog's counter is outlined in gold on its crimson ribbon; the next bonus is
// written in a muted plum, quieter than this one's.
constexpr eng::Color kOutlineGold{0.85f, 0.64f, 0.25f, 1};
constexpr eng::Color kInkMuted{0.36f, 0.28f, 0.45f, 1};

eng::Object* dialogRoot(eng::Object* parent, const char* name) {
  eng::Object* root = container(parent, name, kCanvasSize);
  ownLayer(root, kDialogOrder);
  return root;
}

// A full-screen dim that takes every tap while its dialog is up.
void dim(eng::Object* root) {
  auto* img = root->addComponent<eng::Image>();
  img->drawWithoutSprite = true;
  img->color = {0.05f, 0.0f, 0.08f, 0.6f};
}

eng::Label* title(eng::Object* parent, const char* name, std::string text, eng::Vec2 pos,
                  int size) {
  eng::Label* l = label(parent, name, std::move(text), {860, 90}, pos, size);
  l->bold = true;
  l->outline = kOutlinePurple;
  return l;
}

eng::Object* buildNewCharacter(eng::Object* parent) {
  // It rests off screen (its controller's first state) and is never switched off.
  eng::Object* root = dialogRoot(parent, "DialogNewCharacter");
  auto* dialog = root->addComponent<NewAdventurerDialog>();
  auto* anim = root->addComponent<eng::Animator>();
  anim->controller = newCharacterController();
  dialog->profileInAnima = anim;
  dialog->profileOutAnima = anim;

  eng::Object* panel = image(root, "Panel", "Sprites/Dialog/NewAdventurer", {940, 1080})->object();
  panel->setAnchoredPosition({1300, 0});
  dialog->titleText = title(panel, "TitelText", "新しい冒険者が現れました", {0, 466}, 46);
  dialog->profileImage = image(panel, "ProfileImage", "", {480, 600}, {0, 70});
  dialog->profileImage->raycastTarget = false;
  eng::Label* name = label(panel, "NameText", "", {820, 70}, {0, -296}, 52, kInkBrown);
  name->bold = true;
  dialog->nameText = name;
  dialog->attributeText = label(panel, "AttributeText", "", {600, 50}, {0, -358}, 36, kInkBrown);
  // The level as a row of stars after its caption, filled in one by one.
  eng::Object* stars = container(panel, "Stars", {560, 80}, {0, -424});
  label(stars, "LevelCaption", "レベル", {140, 60}, {-200, 0}, 34, kInkBrown)->bold = true;
  for (int i = 0; i < 5; ++i) {
    eng::Image* star = image(stars, "Star" + std::to_string(i + 1), "Sprites/Fx/Star", {72, 72},
                             {-100.f + 80.f * float(i), 0});
    star->raycastTarget = false;
    star->object()->setActive(false);
    dialog->starObj.push_back(star->object());
  }
  closeButton(panel, "CloseButton", "Sprites/UI/ButtonSmall", {300, 108}, {0, -520}, "とじる", 44)
      ->onClick.add(dialog, &NewAdventurerDialog::closeSlideOut);
  return root;
}

eng::Object* buildNewSuccubus(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogNewSuccubus");
  auto* dialog = root->addComponent<NewSuccubusDialog>();
  auto* anim = root->addComponent<eng::Animator>();
  anim->controller = newSuccubusController();
  dialog->newSuccubusIn = anim;
  dialog->profileOutAnima = anim;

  // Everything grows in and out together; at rest it is squeezed to nothing. Low enough that
  // its heading stays clear of the status bar.
  eng::Object* stage = container(root, "Stage", {1000, 1400}, {0, -60});
  stage->setLocalScale({0, 0, 1});
  eng::Image* rays = image(stage, "Rays", "Sprites/Fx/Rays", {1000, 1000}, {0, 120});
  rays->raycastTarget = false;
  rays->color = {1, 0.86f, 0.95f, 0.9f};
  rays->object()->addComponent<eng::Animator>()->controller = raysController();
  dialog->tachieImage = image(stage, "TachieImage", "", {720, 1080}, {0, 110});
  dialog->tachieImage->raycastTarget = false;
  image(stage, "Frame", "Sprites/Dialog/NewSuccubus", {1000, 1400})->raycastTarget = false;
  eng::Label* name = title(stage, "SuccubusName", "", {0, -598}, 60);
  dialog->succubusName = name;
  title(stage, "Caption", "新しいサキュバスが仲間になりました！", {0, 742}, 46)
      ->object()
      ->setSize({1040, 90});

  eng::Object* particle = container(stage, "ParticleSuccubus", {1000, 1400});
  const eng::Vec2 spots[] = {{-380, 420}, {360, 500},  {-300, -80},  {400, 60},
                             {-120, 600}, {220, -300}, {-420, -380}, {60, 300}};
  for (int i = 0; i < 8; ++i) {
    eng::Image* s = image(particle, "Sparkle" + std::to_string(i + 1), "Sprites/UI/Sparkle",
                          {96, 96}, spots[i]);
    s->raycastTarget = false;
    auto* twinkle = s->object()->addComponent<eng::Animator>();
    twinkle->controller = sparkleController();
    twinkle->play("Twinkle", 0, float(i) / 8.f);
  }
  particle->setActive(false);
  dialog->particleSuccubus = particle;

  closeButton(stage, "CloseButton", "Sprites/UI/ButtonSmall", {300, 108}, {0, -770}, "とじる", 44)
      ->onClick.add(dialog, &NewSuccubusDialog::closeSlideOut);
  return root;
}

eng::Object* buildTutorial(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogSliding");
  dim(root);
  auto* dialog = root->addComponent<TutorialDialog>();
  dialog->tutorialImage1 = kTutorialImage1;
  dialog->tutorialImage2 = kTutorialImage2;
  dialog->tutorialImage3 = kTutorialImage3;
  dialog->tutorialImage4 = kTutorialImage4;
  dialog->tutorialImage7 = kTutorialImage7;
  dialog->tutorialImage8 = kTutorialImage8;
  dialog->nextOnImage = "Sprites/Dialog/NextOn";
  dialog->nextOffImage = "Sprites/Dialog/NextOff";

  image(root, "Frame", "Sprites/Dialog/Tutorial", {980, 1560});
  title(root, "Title", "チュートリアル", {0, 714}, 54);
  eng::Object* area = container(root, names::main_game::kTutorialMainArea, {900, 1200}, {0, 40});
  image(area, names::main_game::kExplanationImage, kTutorialImage1.front(), {900, 1200})
      ->raycastTarget = false;

  // The button starts as "next" on the first page; the dialog turns it into "close" on the
  // last one.
  eng::Image* next =
      image(root, names::main_game::kNextImage, dialog->nextOnImage, {300, 110}, {270, -680});
  next->object()->addComponent<eng::Animator>()->controller = buttonPushController();
  auto* nextDown = next->object()->addComponent<ButtonDown>();
  auto* nextButton = next->object()->addComponent<eng::Button>();
  nextButton->onClick.add(nextDown, &ButtonDown::buttonPush);
  nextButton->onClick.add(dialog, &TutorialDialog::nextButton);
  eng::Label* nextText = label(next->object(), "Text", "次へ", {200, 90}, {-28, 4}, 44);
  nextText->bold = true;
  nextText->outline = kOutlinePurple;

  eng::Button* back = button(root, "BackButton", "Sprites/Dialog/Back", {220, 110}, {-300, -680},
                             "もどる", 40, ButtonDown::SE::CLOSE_SE);
  clearOfArrow(back);
  back->onClick.add(dialog, &TutorialDialog::returnButton);
  root->setActive(false);
  return root;
}

// The ad-bonus dialog: the counter ribbon, what this view earns and what the next one will,
// and the watch button. The root stays active; at rest the panel waits off screen and the dim
// is off, and the controller slides them in and out together. The texts below are what a first
// view shows; the dialog writes its own on opening.
eng::Object* buildAdvertising(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogAdvertising");
  auto* dialog = root->addComponent<AdBonusDialog>();
  auto* anim = root->addComponent<eng::Animator>();
  anim->controller = advertisingController();
  dialog->slideAnima = anim;

  eng::Object* shade = container(root, "Dim", kCanvasSize);
  dim(shade);
  shade->getComponent<eng::Image>()->color.a = kAdDimAlpha;
  shade->setActive(false);

  eng::Object* panel = image(root, "Panel", "Sprites/Dialog/AdPanel", {940, 1460})->object();
  panel->setAnchoredPosition(kAdPanelAway);

  eng::Object* ribbon =
      decor(panel, "Ribbon", "Sprites/Dialog/AdRibbon", {900, 190}, {0, 700})->object();
  eng::Label* times = label(ribbon, "AdTimes", "1回目 BONUS", {640, 110}, {0, 18}, 60);
  times->bold = true;
  times->outline = kOutlineGold;
  dialog->adTimes = times;

  title(panel, "TitleText", "スタミナが足りません", {0, 530}, 56);
  eng::Label* lead = label(panel, "LeadText", std::string(AdVideoStatus::kReady), {860, 70},
                           {0, 388}, 40, kInkBrown);
  lead->bold = true;

  eng::Object* bonus =
      decor(panel, "BonusBox", "Sprites/Dialog/AdBonusBox", {840, 360}, {0, 120})->object();
  title(bonus, "Caption", "今回のボーナス", {0, 146}, 36)->object()->setSize({340, 60});
  eng::Label* bonusText =
      label(bonus, "BonusText", "最大スタミナ全回復\n最大スタミナ＋1\nリリムの手作りクッキー",
            {760, 260}, {0, -22}, 44, kInkBrown);
  bonusText->bold = true;
  dialog->bonusText = bonusText;

  eng::Object* next =
      decor(panel, "NextBox", "Sprites/Dialog/AdNextBox", {780, 270}, {0, -200})->object();
  title(next, "Caption", "次回のボーナス", {0, 105}, 30)->object()->setSize({300, 50});
  // Empty until a bonus is shown: with every bonus claimed at the first opening, the dialog
  // leaves this line as it is.
  dialog->nextBonusText = label(next, "NextBonusText", "", {720, 200}, {0, -20}, 34, kInkMuted);

  eng::Button* watch =
      button(panel, "WatchButton", "Sprites/Dialog/AdWatchButton", {600, 170}, {0, -455},
             std::string(AdVideoStatus::kWatch), 60, ButtonDown::SE::OK_SE);
  // The label sits right of the video badge at the button's left end.
  eng::Object* watchLabel = watch->object()->find("Label");
  watchLabel->setSize({420, 140});
  watchLabel->setAnchoredPosition({62, 4});
  watch->onClick.add(dialog, &AdBonusDialog::advertisingCloseSlideOut);
  auto* status = root->addComponent<AdVideoStatus>();
  status->dialog = dialog;
  status->lead = lead;
  status->watchLabel = watchLabel->getComponent<eng::Label>();
  status->watchButton = watch;

  closeButton(panel, "CloseButton", "Sprites/UI/ButtonSmall", {300, 108}, {0, -622}, "とじる", 44)
      ->onClick.add(dialog, &AdBonusDialog::closeSlideOut);
  return root;
}

}  // namespace

Dialogs buildDialogs(eng::Object* parent) {
  Dialogs d;
  d.newCharacter = buildNewCharacter(parent);
  d.newSuccubus = buildNewSuccubus(parent);
  d.tutorial = buildTutorial(parent);
  d.advertising = buildAdvertising(parent);
  return d;
}

}  // namespace scenes::maingame

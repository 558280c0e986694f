// The shop floor's dialogs: the new adventurer, the new succubus, the tutorial and the
// stamina notice. Each draws on its own layer above the floor's mask.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/DialogAdvertising.h"
#include "game/shop/DialogNewCharacter.h"
#include "game/shop/DialogNewSuccubus.h"
#include "game/shop/DialogSliding.h"
#include "scenes/MainGameParts.h"
#include "scenes/TutorialPages.h"
#include "scenes/Widgets.h"

namespace scenes::maingame {

namespace {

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
  auto* dialog = root->addComponent<DialogNewCharacter>();
  auto* anim = root->addComponent<eng::Animator>();
  anim->controller = newCharacterController();
  dialog->ProfleInAnima = anim;
  dialog->ProfleOutAnima = anim;

  eng::Object* panel = image(root, "Panel", "Sprites/Dialog/NewAdventurer", {940, 1080})->object();
  panel->setAnchoredPosition({1300, 0});
  dialog->TitelText = title(panel, "TitelText", "新しい冒険者が現れました", {0, 466}, 46);
  dialog->ProfileImage = image(panel, "ProfileImage", "", {480, 600}, {0, 70});
  dialog->ProfileImage->raycastTarget = false;
  eng::Label* name = label(panel, "NameText", "", {820, 70}, {0, -296}, 52, kInkBrown);
  name->bold = true;
  dialog->NameText = name;
  dialog->AttributeText = label(panel, "AttributeText", "", {600, 50}, {0, -358}, 36, kInkBrown);
  // The level as a row of stars after its caption, filled in one by one.
  eng::Object* stars = container(panel, "Stars", {560, 80}, {0, -424});
  label(stars, "LevelCaption", "レベル", {140, 60}, {-200, 0}, 34, kInkBrown)->bold = true;
  for (int i = 0; i < 5; ++i) {
    eng::Image* star = image(stars, "Star" + std::to_string(i + 1), "Sprites/Fx/Star", {72, 72},
                             {-100.f + 80.f * float(i), 0});
    star->raycastTarget = false;
    star->object()->setActive(false);
    dialog->StarObj.push_back(star->object());
  }
  button(panel, "CloseButton", "Sprites/UI/ButtonSmall", {300, 108}, {0, -520}, "とじる", 44,
         ButtonDown::SE::CLOSE_SE)
      ->onClick.add(dialog, &DialogNewCharacter::CloseSlideOut);
  return root;
}

eng::Object* buildNewSuccubus(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogNewSuccubus");
  auto* dialog = root->addComponent<DialogNewSuccubus>();
  auto* anim = root->addComponent<eng::Animator>();
  anim->controller = newSuccubusController();
  dialog->NewSuccubusIn = anim;
  dialog->ProfleOutAnima = anim;

  // Everything grows in and out together; at rest it is squeezed to nothing.
  eng::Object* stage = container(root, "Stage", {1000, 1400}, {0, 40});
  stage->setLocalScale({0, 0, 1});
  eng::Image* rays = image(stage, "Rays", "Sprites/Fx/Rays", {1000, 1000}, {0, 120});
  rays->raycastTarget = false;
  rays->color = {1, 0.86f, 0.95f, 0.9f};
  rays->object()->addComponent<eng::Animator>()->controller = raysController();
  dialog->TachieImage = image(stage, "TachieImage", "", {720, 1080}, {0, 110});
  dialog->TachieImage->raycastTarget = false;
  image(stage, "Frame", "Sprites/Dialog/NewSuccubus", {1000, 1400})->raycastTarget = false;
  eng::Label* name = title(stage, "SuccubusName", "", {0, -598}, 60);
  dialog->SuccubusName = name;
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
  dialog->ParticleSuccubus = particle;

  button(stage, "CloseButton", "Sprites/UI/ButtonSmall", {300, 108}, {0, -770}, "とじる", 44,
         ButtonDown::SE::CLOSE_SE)
      ->onClick.add(dialog, &DialogNewSuccubus::CloseSlideOut);
  return root;
}

eng::Object* buildTutorial(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogSliding");
  dim(root);
  auto* dialog = root->addComponent<DialogSliding>();
  dialog->TutorialImage1 = kTutorialImage1;
  dialog->TutorialImage2 = kTutorialImage2;
  dialog->TutorialImage3 = kTutorialImage3;
  dialog->TutorialImage4 = kTutorialImage4;
  dialog->TutorialImage7 = kTutorialImage7;
  dialog->TutorialImage8 = kTutorialImage8;
  dialog->NextOnImage = "Sprites/Dialog/NextOn";
  dialog->NextOffImage = "Sprites/Dialog/NextOff";

  image(root, "Frame", "Sprites/Dialog/Tutorial", {980, 1560});
  title(root, "Title", "チュートリアル", {0, 714}, 54);
  eng::Object* area = container(root, "MainArea", {900, 1200}, {0, 40});
  image(area, "ExplanationImage", kTutorialImage1.front(), {900, 1200})->raycastTarget = false;

  // The button starts as "next" on the first page; the dialog turns it into "close" on the
  // last one.
  eng::Image* next = image(root, "NextImage", dialog->NextOnImage, {300, 110}, {270, -680});
  next->object()->addComponent<eng::Animator>()->controller = buttonPushController();
  auto* nextDown = next->object()->addComponent<ButtonDown>();
  auto* nextButton = next->object()->addComponent<eng::Button>();
  nextButton->onClick.add(nextDown, &ButtonDown::ButtonPush);
  nextButton->onClick.add(dialog, &DialogSliding::NextButton);
  eng::Label* nextText = label(next->object(), "Text", "次へ", {200, 90}, {-28, 4}, 44);
  nextText->bold = true;
  nextText->outline = kOutlinePurple;

  eng::Button* back = button(root, "BackButton", "Sprites/Dialog/Back", {220, 110}, {-300, -680},
                             "もどる", 40, ButtonDown::SE::CLOSE_SE);
  clearOfArrow(back);
  back->onClick.add(dialog, &DialogSliding::ReturnButton);
  root->setActive(false);
  return root;
}

// Until the ad bonus exists, a drop without the stamina for it explains itself here.
eng::Object* buildAdvertising(eng::Object* parent) {
  eng::Object* root = dialogRoot(parent, "DialogAdvertising");
  dim(root);
  auto* dialog = root->addComponent<DialogAdvertising>();
  eng::Object* panel =
      image(root, "Panel", "Sprites/UI/DialogPanel", {920, 680}, {0, 40})->object();
  title(panel, "TitleText", "スタミナが足りません", {0, 280}, 50);
  eng::Label* body =
      label(panel, "BonusText", "少し待つと回復します", {800, 200}, {0, 40}, 44, kInkBrown);
  dialog->BonusText = body;
  button(panel, "CloseButton", "Sprites/UI/ButtonSmall", {360, 130}, {0, -225}, "とじる", 48,
         ButtonDown::SE::CLOSE_SE)
      ->onClick.add(dialog, &DialogAdvertising::CloseSlideOut);
  root->setActive(false);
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

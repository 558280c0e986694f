#include "scenes/AdventureScene.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "game/ads/StoryBanner.h"
#include "game/names/StoryNames.h"
#include "game/screens/AdventureCtrl.h"
#include "game/widgets/HideWhenEmpty.h"
#include "game/widgets/MoveLoop.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace story = names::story;

// Above the shop floor and the menu screens it is opened over; below the loading covers.
constexpr int kStoryOrder = 60;
constexpr float kTypewriterSpeed = 30;  // characters a second

// Standing pictures by a line's number1: nobody, the twelve succubi, the twenty adventurers,
// the demon lord.
std::vector<std::string> standingPictures() {
  std::vector<std::string> keys{""};
  for (int i = 1; i <= 12; ++i) keys.push_back(numberedKey("Sprites/Succubus/Tachie", i));
  for (int i = 1; i <= 20; ++i) keys.push_back(numberedKey("Sprites/Story/Brave", i));
  keys.push_back("Sprites/Story/DemonLord");
  return keys;
}

// Backgrounds by a line's attribute: 0..12 places, 13..18 event pictures.
std::vector<std::string> backgrounds() {
  std::vector<std::string> keys;
  for (int i = 0; i <= 18; ++i) keys.push_back(numberedKey("Sprites/Story/Bg", i));
  return keys;
}

// A standing picture: its feet at `feet` (the pivot), scaled up by the story as it speaks.
eng::Image* pose(eng::Object* parent, std::string name, eng::Vec2 feet) {
  eng::Image* img = decor(parent, std::move(name), "", {360, 540});
  eng::Object* o = img->object();
  o->setPivot({0.5f, 0});
  o->setAnchoredPosition(feet);
  o->setLocalScale({2, 2, 1});
  return img;
}

}  // namespace

void buildAdventureScene(eng::Scene& s) {
  eng::Object* canvas = canvasRoot(s, story::kAdventureCanvas, kStoryOrder);
  eng::Object* root = container(canvas, story::kStoryCtrl, kCanvasSize);

  decor(root, story::kBackGround, "Sprites/Story/Bg01", kCanvasSize);
  decor(root, story::kEventBackGround, "", kCanvasSize)->object()->setActive(false);
  // Centres at canvas x 300 and 780; at full size the feet sit behind the text window.
  pose(root, story::kPoseLeft, {-240, -600});
  pose(root, story::kPoseRight, {240, -600});

  // The text window, canvas y 180..610.
  eng::Object* window =
      decor(root, "TextWindow", "Sprites/Story/TextWindow", {1040, 430}, {0, -565})->object();
  eng::Object* plate =
      decor(window, "NamePlate", "Sprites/Story/NamePlate", {400, 96}, {-290, 222})->object();
  eng::Label* name = label(plate, story::kNameText, "", {360, 80}, {0, 2}, 44);
  name->bold = true;
  name->wrap = false;
  name->outline = kOutlinePurple;
  name->object()->addComponent<eng::Typewriter>()->charactersPerSecond = kTypewriterSpeed;
  auto* plateShown = plate->addComponent<HideWhenEmpty>();
  plateShown->picture = plate->getComponent<eng::Image>();
  plateShown->text = name;

  eng::Label* line = label(window, story::kConversationText, "", {940, 260}, {0, 15}, 46);
  line->alignment = eng::TextAlign::UpperLeft;
  line->outline = kOutlinePurple;
  line->object()->addComponent<eng::Typewriter>()->charactersPerSecond = kTypewriterSpeed;

  eng::Object* arrow =
      decor(window, story::kNextArrow, "Sprites/Story/NextArrow", {72, 60}, {455, -170})->object();
  auto* bob = arrow->addComponent<MoveLoop>();
  bob->upAndDown = -10;
  bob->speed = 0.45f;

  // The title along the top, the skip button at its right.
  eng::Object* titlePlate =
      decor(root, "TitlePlate", "Sprites/Story/TitlePlate", {760, 110}, {-110, 865})->object();
  eng::Label* title = label(titlePlate, story::kAdventureName, "", {700, 90}, {0, 2}, 44);
  title->bold = true;
  title->wrap = false;
  title->outline = kOutlinePurple;

  eng::Object* tap = root->createChild(story::kTapArea);
  tap->setSize(kCanvasSize);
  tap->addComponent<eng::Image>();  // no sprite: only catches the tap

  eng::Button* skip = button(root, story::kSkipButton, "Sprites/Story/Skip", {210, 96}, {410, 865},
                             "スキップ", 36, ButtonDown::SE::OK_SE);
  if (eng::Object* text = skip->object()->find(kButtonLabel))
    text->getComponent<eng::Label>()->wrap = false;

  // The ad network draws the banner itself, at the bottom of the screen.
  auto* ads = root->createChild("GoogleAds")->addComponent<StoryBanner>();

  eng::Object* cover = loadingCover(s, "StoryLoading");

  auto* ctrl = root->addComponent<AdventureCtrl>();
  ctrl->storyBanner = ads;
  ctrl->tachieForConversation = standingPictures();
  ctrl->backgroundImage = backgrounds();
  ctrl->loadingObj = cover;
  tap->addComponent<eng::Button>()->onClick.add(ctrl, &AdventureCtrl::toNextConversation);
  skip->onClick.add(ctrl, &AdventureCtrl::buttonRemoveScene);
}

}  // namespace scenes

#include "scenes/TitleScene.h"

#include "engine/core/Object.h"
#include "game/names/StartupNames.h"
#include "game/names/TitleNames.h"
#include "game/navigation/TitleCtrl.h"
#include "game/widgets/Blinker.h"
#include "game/widgets/MoveLoop.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

// A sparkle that pulses on its own (its step sets the pace) and drifts a little.
void sparkle(eng::Object* parent, const char* name, eng::Vec2 pos, float size, float step,
             float drift) {
  eng::Image* img = image(parent, name, "Sprites/UI/Sparkle", {size, size}, pos);
  img->raycastTarget = false;
  img->color.a = 0.5f;
  auto* blink = img->object()->addComponent<Blinker>();
  blink->image = img;
  blink->step = step;
  auto* loop = img->object()->addComponent<MoveLoop>();
  loop->upAndDown = drift;
  loop->speed = 2.2f;
}

}  // namespace

void buildTitleScene(eng::Scene& s) {
  eng::Object* canvas = canvasRoot(s, names::title::kTitleCanvas);
  auto* ctrl = canvas->addComponent<TitleCtrl>();

  image(canvas, "Background", "Sprites/Title/Background", kCanvasSize)->raycastTarget = false;

  // The logo in the calm top third, bobbing gently, with a few sparkles around it.
  eng::Image* logo = image(canvas, "Logo", "Sprites/Title/Logo", {960, 480}, {0, 540});
  logo->raycastTarget = false;
  auto* bob = logo->object()->addComponent<MoveLoop>();
  bob->upAndDown = 14;
  bob->speed = 1.8f;
  sparkle(canvas, "SparkleLeft", {-400, 700}, 96, 0.018f, 10);
  sparkle(canvas, "SparkleRight", {420, 420}, 80, 0.025f, -8);
  sparkle(canvas, "SparkleTop", {250, 790}, 64, 0.032f, 6);

  // Anywhere on the screen starts the game, as a phone title does.
  eng::Object* tap = canvas->createChild(names::title::kTapArea);
  tap->setSize(kCanvasSize);
  tap->addComponent<eng::Image>();  // no sprite: draws nothing, only catches the tap
  tap->addComponent<eng::Button>()->onClick.add(ctrl, &TitleCtrl::sceneChange);

  // "Tap to start", pulsing with a sparkle on either side, in the calm bottom band.
  eng::Object* start = canvas->createChild("StartText");
  start->setSize({900, 120});
  start->setAnchoredPosition({0, -700});
  eng::Label* text = start->addComponent<eng::Label>();
  text->text = "タップしてスタート";
  text->fontSize = 68;
  text->bold = true;
  text->outline = kOutlinePurple;
  eng::Image* left = image(start, "SparkleLeft", "Sprites/UI/Sparkle", {72, 72}, {-380, 6});
  eng::Image* right = image(start, "SparkleRight", "Sprites/UI/Sparkle", {72, 72}, {380, 6});
  for (eng::Image* i : {left, right}) i->raycastTarget = false;
  auto* blink = start->addComponent<Blinker>();
  blink->image = left;
  blink->text = text;
  blink->step = 0.02f;
  auto* blinkRight = right->object()->addComponent<Blinker>();
  blinkRight->image = right;
  blinkRight->step = 0.02f;

  eng::Label* rights = label(canvas, "Copyright", "Ver. 1.0.0    (C) 2027 サキュバス喫茶",
                             {1000, 50}, {0, -900}, 28);
  rights->outline = kOutlinePurple;

  // The splash over the title for its first second; it also holds taps back meanwhile.
  image(canvas, names::startup::kLoading, "Sprites/Title/Loading", kCanvasSize);

  loadingCover(s, names::startup::kLoadingCanvas);
}

}  // namespace scenes

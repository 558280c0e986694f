/*
 * Builds a simple story screen: a shaded background, a title, a line of text, a notice and a
 * blinking prompt. The StoryStandIn component is created first and given the title and line labels
 * as they are made. A tap area over the whole canvas passes each tap to its ToNextConversation.
 */
#include "scenes/AdventureStandIn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/StoryStandIn.h"
#include "game/widgets/Blinker.h"
#include "scenes/Widgets.h"

namespace scenes {

void buildAdventureStandIn(eng::Scene& s) {
  eng::Object* canvas = canvasRoot(s, "AdventureCanvas");
  auto* story = canvas->addComponent<StoryStandIn>();

  image(canvas, "StoryBackground", "Sprites/Title/Background", kCanvasSize)->raycastTarget = false;
  panel(canvas, "Shade", {0.05f, 0.02f, 0.10f, 0.72f}, kCanvasSize)->raycastTarget = false;

  eng::Label* title = label(canvas, "StoryTitle", "", {1000, 140}, {0, 420}, 76);
  title->bold = true;
  title->outline = kOutlinePurple;
  story->TitleText = title;

  eng::Label* line = label(canvas, "StoryLine", "", {900, 420}, {0, 80}, 46);
  line->outline = kOutlinePurple;
  story->LineText = line;

  label(canvas, "StoryNote", "ストーリー画面は準備中です", {900, 80}, {-0, -260}, 40,
        {0.85f, 0.80f, 0.95f, 1})
      ->outline = kOutlinePurple;

  eng::Label* next = label(canvas, "StoryNext", "タップで進む", {900, 110}, {0, -620}, 60);
  next->bold = true;
  next->outline = kOutlinePurple;
  // A child of the prompt label, so its position is relative to that label.
  eng::Image* spark = image(next->object(), "Sparkle", "Sprites/UI/Sparkle", {72, 72}, {-300, 6});
  spark->raycastTarget = false;
  auto* blink = next->object()->addComponent<Blinker>();
  // The blink reads its alpha from the sparkle and copies the colour to the label; 0.02 a frame
  // makes about 50 frames each way.
  blink->image = spark;
  blink->text = next;
  blink->step = 0.02f;

  // Created last so that it lies above the rest of the screen.
  eng::Object* tap = canvas->createChild("StoryTapArea");
  tap->setSize(kCanvasSize);
  tap->addComponent<eng::Image>();  // no sprite: only catches the tap
  tap->addComponent<eng::Button>()->onClick.add(story, &StoryStandIn::ToNextConversation);
}

}  // namespace scenes

/*
 * Builds the shared interface pieces by stacking small helpers: each creates a named child, sizes
 * and places it, then adds the components that draw it or react to input. Pictures and labels are
 * the base, buttons combine both with a press effect, and the dialog templates combine a dimmed
 * frame with such buttons. Callers get raw pointers to the new objects or components and finish
 * the setup through them, so a button's own action is bound only after its press effect.
 */
#include "scenes/Widgets.h"

#include "engine/anim/Animator.h"
#include "game/names/StartupNames.h"
#include "game/navigation/CoverUI.h"
#include "game/widgets/BackKey.h"
#include "game/widgets/ConfirmBox.h"
#include "game/widgets/MessageBox.h"

namespace scenes {

namespace startup = names::startup;

// Pads to two digits without cutting longer numbers: 7 gives "07", 12 gives "12", 120 gives "120".
// A negative number gets no zero, so -4 stays "-4".
std::string numberedKey(std::string_view prefix, int n) {
  return std::string(prefix) + (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

namespace {

eng::Object* placed(eng::Object* parent, std::string name, eng::Vec2 size, eng::Vec2 pos) {
  eng::Object* o = parent->createChild(std::move(name));
  o->setSize(size);
  o->setAnchoredPosition(pos);
  return o;
}

// Everything a dialog template has: the dim backdrop that swallows taps, the panel with its
// title band and text. The buttons are the caller's.
eng::Object* dialogFrame(eng::Scene& keep, const char* name, const char* title) {
  eng::Object* root = keep.createPrefab(name);
  root->setSize(kCanvasSize);
  auto* canvas = root->addComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kDialogSortingOrder;
  auto* dim = root->addComponent<eng::Image>();
  // There is no sprite, so without this flag the dim colour would not be drawn.
  dim->drawWithoutSprite = true;
  dim->color = {0.05f, 0.0f, 0.08f, 0.6f};

  eng::Object* frame =
      image(root, startup::kDialogFrame, "Sprites/UI/DialogPanel", {920, 680}, {0, 40})->object();
  eng::Label* t = label(frame, startup::kDialogTitle, title, {820, 100}, {0, 280}, 50);
  t->bold = true;
  t->outline = kOutlinePurple;
  // In panel coordinates the text spans y -115 to 185. The title starts at 230 and the templates'
  // buttons end at -160, so a taller text box soon runs into one of them.
  eng::Label* body = label(frame, startup::kDialogText, "", {800, 300}, {0, 35}, 42, kInkBrown);
  body->alignment = eng::TextAlign::MiddleCenter;
  return root;
}

}  // namespace

eng::Object* canvasRoot(eng::Scene& s, std::string name, int sortingOrder) {
  eng::Object* root = s.createRoot(std::move(name));
  root->setSize(kCanvasSize);
  // Half the canvas, (540, 960), puts the lower left corner at the world origin. A child placed at
  // (0, 840) therefore lies at world (540, 1800).
  root->setLocalPosition({kCanvasSize.x / 2, kCanvasSize.y / 2, 0});
  root->addComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  return root;
}

eng::Object* container(eng::Object* parent, std::string name, eng::Vec2 size, eng::Vec2 pos) {
  return placed(parent, std::move(name), size, pos);
}

eng::Canvas* ownLayer(eng::Object* o, int sortingOrder) {
  auto* canvas = o->addComponent<eng::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// Runs on every update, so a position set elsewhere on an active child is overwritten. With start
// (0, 0), spacing 200 and the second of three children inactive, the others land at x 0 and 200. A
// child queued for destruction is skipped too, so the row closes up without waiting for its
// removal.
void RowLayout::update() {
  eng::Vec2 at = start;
  for (eng::Object* child : object()->children()) {
    if (!child->activeSelf() || child->destroyQueued()) continue;
    child->setAnchoredPosition(at);
    at.x += spacing;
  }
}

eng::Image* image(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                  eng::Vec2 pos) {
  auto* img = placed(parent, std::move(name), size, pos)->addComponent<eng::Image>();
  img->sprite = std::move(sprite);
  return img;
}

eng::Image* decor(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                  eng::Vec2 pos) {
  eng::Image* img = image(parent, std::move(name), std::move(sprite), size, pos);
  img->raycastTarget = false;
  return img;
}

// Unlike decor, this leaves raycastTarget alone, so a panel can stop the pointer from reaching
// what lies below it.
eng::Image* panel(eng::Object* parent, std::string name, eng::Color color, eng::Vec2 size,
                  eng::Vec2 pos) {
  auto* img = placed(parent, std::move(name), size, pos)->addComponent<eng::Image>();
  img->drawWithoutSprite = true;
  img->color = color;
  return img;
}

eng::Label* label(eng::Object* parent, std::string name, std::string text, eng::Vec2 size,
                  eng::Vec2 pos, int fontSize, eng::Color color) {
  auto* l = placed(parent, std::move(name), size, pos)->addComponent<eng::Label>();
  l->text = std::move(text);
  l->fontSize = fontSize;
  l->color = color;
  return l;
}

eng::Button* button(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                    eng::Vec2 pos, std::string text, int fontSize, ButtonDown::SE se) {
  eng::Object* o = image(parent, std::move(name), std::move(sprite), size, pos)->object();
  o->addComponent<eng::Animator>()->controller = buttonPushController();
  auto* down = o->addComponent<ButtonDown>();
  down->seSetting = se;
  auto* b = o->addComponent<eng::Button>();
  // Added before the button is returned, which puts the sound and press animation ahead of
  // whatever the caller binds.
  b->onClick.add(down, &ButtonDown::buttonPush);
  // With an empty text no label child exists, so code looking up kButtonLabel must expect null.
  // Otherwise a 360x130 button gets a 320x110 label, raised by 4.
  if (!text.empty()) {
    eng::Label* l =
        label(o, kButtonLabel, std::move(text), {size.x - 40, size.y - 20}, {0, 4}, fontSize);
    l->bold = true;
    l->outline = kOutlinePurple;
  }
  return b;
}

eng::Button* closeButton(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                         eng::Vec2 pos, std::string text, int fontSize) {
  eng::Button* b = button(parent, std::move(name), std::move(sprite), size, pos, std::move(text),
                          fontSize, ButtonDown::SE::CLOSE_SE);
  b->object()->addComponent<BackKey>();
  return b;
}

// Replaces the label's size and position from button(). At width 400 the label is 240 wide and
// centred at x 56, spanning -64 to 176, which leaves the left 34% of the picture to the arrow. A
// button without a label is left as it is.
void clearOfArrow(eng::Button* b) {
  eng::Object* l = b->object()->find(kButtonLabel);
  if (!l) return;
  eng::Vec2 size = b->object()->sizeDelta();
  l->setSize({size.x * 0.6f, size.y - 20});
  l->setAnchoredPosition({size.x * 0.14f, 4});
}

std::shared_ptr<const eng::AnimatorController> buttonPushController() {
  // One controller shared by every button: press in, overshoot a little, settle.
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    eng::AnimationClip push;
    push.name = "Push@Up";
    // Equal to the time of the last key, whose scale is 1 again, so the return to Idle shows no
    // jump.
    push.length = 0.24f;
    push.localScale.push_back({"",
                               {{0.0f, {1, 1, 1}},
                                {0.06f, {0.9f, 0.9f, 1}},
                                {0.16f, {1.06f, 1.06f, 1}},
                                {0.24f, {1, 1, 1}}}});
    // The only transition leads out of "Push@Up" once the clip ends. None leads into it, so a
    // press has to start that state by name.
    return eng::AnimatorController::Builder()
        .state("Idle")
        .state("Push@Up", push)
        .transition("Push@Up", "Idle")
        .atEnd()
        .build();
  }();
  return controller;
}

eng::Object* loadingCover(eng::Scene& s, std::string name) {
  eng::Object* root = canvasRoot(s, std::move(name), kCoverSortingOrder);
  auto* black = root->addComponent<eng::Image>();
  black->drawWithoutSprite = true;
  black->color = eng::Color::black();
  auto* cover = root->addComponent<CoverUI>();
  // CoverUI is handed its logo and text as pointers, so both must be created under this root
  // before the cover is used.
  cover->loadLogo = image(root, startup::kLoadRogo, "Sprites/UI/CoverLogo", {320, 320}, {0, 60});
  cover->loadLogo->raycastTarget = false;  // the black image decides what the cover blocks
  cover->loadingText =
      label(root, startup::kLoadingText, "Now Loading...", {700, 90}, {0, -190}, 46);
  cover->loadingText->outline = kOutlinePurple;
  return root;
}

eng::Object* messageBoxTemplate(eng::Scene& keep) {
  eng::Object* root = dialogFrame(keep, startup::kMessageBox, "おしらせ");
  auto* dialog = root->addComponent<MessageBox>();
  // dialogFrame returns the root, but buttons are placed relative to the panel, so the panel is
  // fetched by the name it was created with.
  eng::Object* frame = root->find(startup::kDialogFrame);
  closeButton(frame, startup::kCloseButton, "Sprites/UI/ButtonSmall", {360, 130}, {0, -225},
              "とじる", 48)
      ->onClick.add(dialog, &MessageBox::pushClose);
  return root;
}

eng::Object* yesNoBoxTemplate(eng::Scene& keep) {
  eng::Object* root = dialogFrame(keep, startup::kYesNoBox, "かくにん");
  auto* dialog = root->addComponent<ConfirmBox>();
  eng::Object* frame = root->find(startup::kDialogFrame);
  // Only this button is made with closeButton, so the Back key declines and cannot trigger the
  // decision. The two buttons span x -380 to -20 and 20 to 380, leaving a gap of 40 inside the 920
  // wide panel.
  closeButton(frame, startup::kCloseButton, "Sprites/UI/ButtonSmall", {360, 130}, {-200, -225},
              "とじる", 48)
      ->onClick.add(dialog, &ConfirmBox::pushClose);
  button(frame, startup::kDecisionButton, "Sprites/UI/ButtonSmall", {360, 130}, {200, -225}, "はい",
         48, ButtonDown::SE::OK_SE)
      ->onClick.add(dialog, &ConfirmBox::pushDecision);
  return root;
}

}  // namespace scenes

#pragma once
// Layout helpers the scene files share: canvases, pictures, labels, buttons with their label
// and press effect, the loading cover and the dialog templates.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/widgets/ButtonDown.h"

namespace scenes {

// Reference canvas size (portrait, y up).
inline constexpr eng::Vec2 kCanvasSize{1080, 1920};

// Drawing layers: the screen, dialogs above it, loading covers above everything.
inline constexpr int kDialogSortingOrder = 20;
inline constexpr int kCoverSortingOrder = 100;
// The save notice: above every screen and its dialogs, below the loading cover.
inline constexpr int kNoticeSortingOrder = 90;

// Text colours on the game's panels.
inline constexpr eng::Color kInkBrown{0.27f, 0.16f, 0.10f, 1};
inline constexpr eng::Color kOutlinePurple{0.16f, 0.05f, 0.22f, 1};

// A numbered resource key: prefix + two digits ("Sprites/Brave/Walk", 3 → "...Walk03").
std::string numberedKey(std::string_view prefix, int n);

// A full-screen canvas root of the scene (world coordinates = canvas coordinates).
eng::Object* canvasRoot(eng::Scene& s, std::string name, int sortingOrder = 0);

// A child picture of the given size centred at pos (relative to the parent's centre).
eng::Image* image(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                  eng::Vec2 pos = {});
// A picture that only decorates: the pointer goes through it to what lies below.
eng::Image* decor(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                  eng::Vec2 pos = {});
// An empty rectangle of the given size centred at pos: a group or an anchor for other parts.
eng::Object* container(eng::Object* parent, std::string name, eng::Vec2 size = {},
                       eng::Vec2 pos = {});
// Gives `o` its own drawing layer at `sortingOrder` (above lower layers, hit tests included).
eng::Canvas* ownLayer(eng::Object* o, int sortingOrder);
// A plain coloured rectangle (no sprite).
eng::Image* panel(eng::Object* parent, std::string name, eng::Color color, eng::Vec2 size,
                  eng::Vec2 pos = {});
eng::Label* label(eng::Object* parent, std::string name, std::string text, eng::Vec2 size,
                  eng::Vec2 pos, int fontSize, eng::Color color = eng::Color::white());

// The child of a button that carries its text; builders reach it to adjust the text.
inline constexpr const char* kButtonLabel = "Label";

// A button on `sprite` with its text as the child kButtonLabel, a ButtonDown (sound `se`, the
// press animation) bound first; bind the button's own action after it.
eng::Button* button(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                    eng::Vec2 pos, std::string text, int fontSize, ButtonDown::SE se);
// A dialog's or screen's close button (the close sound), which the Back key presses too.
eng::Button* closeButton(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 size,
                         eng::Vec2 pos, std::string text, int fontSize);

// Lines up the active children of its object from left to right, `spacing` apart, starting
// at `start` (the first child's centre, relative to the object's centre); inactive children
// leave no gap. Children cloned in at run time are placed on the next frame step.
class RowLayout : public eng::ComponentT<RowLayout> {
 public:
  eng::Vec2 start{};
  float spacing = 200;
  void update() override;
};

// Moves a button's label right of the arrow drawn at the left of its picture (the back
// buttons).
void clearOfArrow(eng::Button* b);

// The quick press-and-bounce of a button: state "Push@Up", back to rest at its end.
std::shared_ptr<const eng::AnimatorController> buttonPushController();

// A loading cover: a full-screen black image with a CoverUI above everything of its screen,
// the label "LoadingText" and the logo "LoadRogo". A root of the scene.
eng::Object* loadingCover(eng::Scene& s, std::string name);

// The two dialog templates, kept outside every drawn tree in `keep` (the kept-alive scene, so
// that they outlive the start-up scene): the message box and the yes/no box.
eng::Object* messageBoxTemplate(eng::Scene& keep);
eng::Object* yesNoBoxTemplate(eng::Scene& keep);

}  // namespace scenes

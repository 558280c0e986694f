#include "scenes/TeamScene.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "game/names/TeamNames.h"
#include "game/screens/TeamCtrl.h"
#include "scenes/MenuScenes.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

namespace team = names::team;

constexpr eng::Vec2 kCardSize{960, 320};
constexpr float kCardStep = 335;

// A skill line of a card: its text, and the lock badge shown until it opens.
void skillLine(eng::Object* card, const char* name, float y) {
  eng::Object* line = container(card, name, {650, 76}, {145, y});
  decor(line, "Bullet", "Sprites/Team/SkillBullet", {40, 40}, {-305, 14});
  eng::Label* text = label(line, team::kSkillText, "", {420, 76}, {-70, 0}, 32, kInkBrown);
  text->alignment = eng::TextAlign::MiddleLeft;
  text->wrap = false;
  eng::Object* lock =
      decor(line, team::kSkillLock, "Sprites/Team/Lock", {190, 56}, {228, 8})->object();
  eng::Label* when = label(lock, team::kSkillText, "", {150, 50}, {24, 0}, 24);
  when->bold = true;
  when->wrap = false;
  when->outline = kOutlinePurple;
}

// The card template: the plate, her picture on its round frame, the name, attribute, level,
// skill points and her two skills.
eng::Object* memberCard(eng::Object* parent) {
  eng::Object* card = image(parent, team::kMemberCard, "Sprites/Team/Card", kCardSize)->object();
  card->getComponent<eng::Image>()->raycastTarget = false;  // the list under it takes the drag
  decor(card, team::kStripe, "Sprites/Team/Stripe", {28, 280}, {-448, 0});
  decor(card, "IconFrame", "Sprites/Team/IconFrame", {200, 200}, {-320, 0});
  decor(card, team::kIcon, "", {160, 160}, {-320, 0});

  eng::Label* name = label(card, team::kNameText, "", {360, 64}, {30, 110}, 46, kInkBrown);
  name->bold = true;
  name->alignment = eng::TextAlign::MiddleLeft;
  name->wrap = false;
  decor(card, team::kAttributeIcon, "", {52, 52}, {-170, 48});
  eng::Label* word = label(card, team::kAttributeText, "", {200, 50}, {-36, 48}, 32);
  word->bold = true;
  word->outline = kOutlinePurple;
  word->alignment = eng::TextAlign::MiddleLeft;
  decor(card, "LevelBadge", "Sprites/Team/LevelBadge", {170, 70}, {350, 110});
  eng::Label* lv =
      label(card, team::kLevelText, "", {150, 60}, {350, 112}, 38, {1.0f, 0.95f, 0.76f, 1});
  lv->bold = true;
  lv->outline = kOutlinePurple;
  decor(card, "PointIcon", "Sprites/UI/SkillPoint", {40, 40}, {130, 48});
  eng::Label* points = label(card, team::kSkillPointText, "", {300, 50}, {295, 48}, 30, kInkBrown);
  points->alignment = eng::TextAlign::MiddleLeft;

  skillLine(card, team::kSkill1, -28);
  skillLine(card, team::kSkill2, -106);
  card->setActive(false);
  return card;
}

}  // namespace

void buildTeamScene(eng::Scene& s) {
  eng::Object* root = menuRoot(s, SceneType::unit_organization);
  // The backdrop takes every tap, so nothing of the floor below can be pressed.
  image(root, "Background", "Sprites/UI/MenuBackground", kCanvasSize);
  decor(root, "TitlePlate", "Sprites/Story/TitlePlate", {760, 110}, {0, 840});
  eng::Label* title = label(root, "TitleText", "サキュバス編成", {560, 90}, {-60, 842}, 56);
  title->bold = true;
  title->outline = kOutlinePurple;
  eng::Label* count =
      label(root, team::kCountText, "", {160, 70}, {260, 842}, 40, {1.0f, 0.95f, 0.76f, 1});
  count->bold = true;
  count->outline = kOutlinePurple;

  // The list, between the title and the back button; cards outside it are neither drawn nor hit.
  eng::Object* view = image(root, team::kMemberList, "", {1000, 1480}, {0, 20})->object();
  auto* scroll = view->addComponent<eng::ScrollView>();
  eng::Object* content = container(view, team::kContent, {kCardSize.x, 1480});
  content->setPivot({0.5f, 1});
  content->setAnchoredPosition({0, 740});
  scroll->content = content;

  auto* ctrl = root->addComponent<TeamCtrl>();
  ctrl->memberList = scroll;
  ctrl->cardTemplate = memberCard(content);
  ctrl->countText = count;
  ctrl->cardStep = kCardStep;
  ctrl->attributeIcons = {"Sprites/Customer/Attr0", "Sprites/Customer/Attr1",
                          "Sprites/Customer/Attr2", "Sprites/Customer/Attr3",
                          "Sprites/Customer/Attr4"};
  // The attribute colours of the style guide: silver-grey, red-orange, green, blue, gold.
  ctrl->attributeColors = {{0.73f, 0.74f, 0.79f, 1},
                           {1.00f, 0.42f, 0.17f, 1},
                           {0.27f, 0.77f, 0.42f, 1},
                           {0.23f, 0.56f, 0.94f, 1},
                           {0.95f, 0.77f, 0.26f, 1}};
  menuBackButton(root)->onClick.add(ctrl, &TeamCtrl::buttonRemoveScene);
}

}  // namespace scenes

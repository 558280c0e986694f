// The customer pattern and the figures that walk, sit and serve on the shop floor.
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/names/MainGameNames.h"
#include "game/shop/AdventurerFigures.h"
#include "game/shop/Customer.h"
#include "game/widgets/MoveLoop.h"
#include "scenes/MainGameParts.h"
#include "scenes/Widgets.h"

namespace scenes::maingame {

namespace {

// What floats above a customer's head draws over the tables of the row behind.
eng::Object* floating(eng::Object* o) {
  ownLayer(o, kOverFloorOrder);
  return o;
}

// A figure: an empty holder (turned as a whole at odd tables) whose FIRST child is the picture
// with its animator, as the customer and the drop slot expect.
eng::Object* figure(eng::Scene& s, const std::string& name, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 bodyAt, Controller controller) {
  eng::Object* holder = s.createPrefab(name);
  holder->setSize(size);
  eng::Image* body = decor(holder, "Body", sprite, size, bodyAt);
  body->object()->addComponent<eng::Animator>()->controller = std::move(controller);
  return holder;
}

}  // namespace

FigureTemplates buildFigureTemplates(eng::Scene& s) {
  FigureTemplates t;
  for (int k = 0; k < 20; ++k) {
    t.walk.push_back(figure(s, numberedKey("Walk", k + 1), numberedKey("Sprites/Brave/Walk", k + 1),
                            kWalkSize, kWalkBody, walkController()));
    eng::Object* seated =
        figure(s, numberedKey("Sit", k + 1), numberedKey("Sprites/Brave/Sad", k + 1), kSeatedSize,
               kSeatedBody, seatedController(k));
    eng::Object* body = seated->child(0);
    decor(body, "SadEmote", "Sprites/Customer/Sad", {80, 80}, {86, 92});
    decor(body, "Hearts", "Sprites/Customer/Hearts", {110, 110}, {84, 96})
        ->object()
        ->setActive(false);
    t.seated.push_back(seated);
  }
  for (int k = 0; k < 12; ++k)
    t.serve.push_back(figure(s, numberedKey("Serve", k + 1),
                             numberedKey("Sprites/Succubus/ServeA", k + 1), kServeSize,
                             kServeOffset, serveController(k)));
  return t;
}

eng::Object* buildCustomerPattern(eng::Object* parent, const FigureTemplates& figures) {
  // Its origin is the seat (the feet while walking). The container of the customers is
  // stretched twice as wide (their walk halves x); the pattern undoes it for its own parts.
  eng::Object* customer = container(parent, names::main_game::kCustomerPattern, {240, 300});
  customer->setLocalScale({0.5f, 1, 1});
  auto* data = customer->addComponent<Customer>();
  data->adventurerAttribute = {"Sprites/Customer/Attr0", "Sprites/Customer/Attr1",
                               "Sprites/Customer/Attr2", "Sprites/Customer/Attr3",
                               "Sprites/Customer/Attr4"};

  // A skill-item carrier glows from behind.
  eng::Image* shine = decor(customer, "Shine", "Sprites/Customer/Shine", {260, 260}, {0, 100});
  shine->object()->setActive(false);
  data->shineEffect = shine->object();

  // The name plate stands on the front of the customer's own table, under her bill: over her
  // head it would lie on the table of the row behind and pass drops on to it. It lets drops
  // through to her own table. Narrow enough that the front row's three stay apart.
  eng::Object* plate =
      floating(decor(customer, names::main_game::kNameArea, "Sprites/Customer/NamePlate",
                     kNamePlateSize, {0, -kSeatAboveTable + kNamePlateOnTable})
                   ->object());
  decor(plate, names::main_game::kAttributeImage, "Sprites/Customer/Attr0", {56, 56}, {-126, 0});
  eng::Label* name = label(plate, names::main_game::kNameText, "", {244, 56}, {30, 1}, 28);
  name->bold = true;
  name->outline = kOutlinePurple;
  name->wrap = false;

  // The service countdown takes the bill's place on the table while it runs (the bill comes
  // when it ends): over the head it would cover the row behind.
  const float onTable = -kSeatAboveTable + kBillOnTable;
  eng::Object* bar = floating(
      decor(customer, names::main_game::kStaminaBar, "Sprites/UI/BarBack", {240, 34}, {0, onTable})
          ->object());
  eng::Image* fill = decor(bar, names::main_game::kBarImage, "Sprites/UI/BarFill", {240, 34});
  fill->fillMethod = eng::FillMethod::Horizontal;
  eng::Label* time =
      label(customer, names::main_game::kStaminaText, "", {240, 40}, {0, onTable + 1}, 26);
  floating(time->object());
  time->bold = true;
  time->outline = kOutlinePurple;
  eng::Label* saving = label(customer, names::main_game::kTimeSavingText, "", {260, 44},
                             {0, onTable + 42}, 30, eng::Color{0.55f, 1, 0.6f, 1});
  floating(saving->object());
  saving->bold = true;
  saving->outline = kOutlinePurple;
  saving->object()->setActive(false);

  // The bill: the payment icon bobs on the customer's table, above her name plate, until it
  // is pressed. Above the head it would lie over the table behind and take the drops meant
  // for it.
  eng::Image* pay = image(customer, names::main_game::kRecoveryIcon, "Sprites/Customer/PayIcon",
                          kBillSize, {0, -kSeatAboveTable + kBillOnTable});
  pay->object()->addComponent<eng::Button>()->onClick.add(data, &Customer::eventCollectionDown);
  ownLayer(pay->object(), kStatusOrder);
  auto* bob = pay->object()->addComponent<MoveLoop>();
  bob->upAndDown = 12;
  bob->speed = 0.45f;
  pay->object()->setActive(false);

  eng::Image* item =
      decor(customer, "SkillItemImage", "Sprites/Customer/SkillItem", {110, 110}, {110, 230});
  floating(item->object())->setActive(false);
  data->skillItem = item->object();

  // The coin patterns, in the order the payment counts them (largest first).
  eng::Object* coins = container(customer, names::main_game::kCoins, {64, 64}, {0, 170});
  // Over everything of the floor: they fly to the top right corner, past the status bar.
  for (auto [name, sprite] : {std::pair{names::main_game::kGoldCoin, "Sprites/Customer/CoinGold"},
                              {names::main_game::kSilverCoin, "Sprites/Customer/CoinSilver"},
                              {names::main_game::kCopperCoin, "Sprites/Customer/CoinCopper"},
                              {names::main_game::kPlainCoin, "Sprites/Customer/CoinPlain"}})
    floating(decor(coins, name, sprite, {64, 64})->object());
  coins->setActive(false);

  eng::Object* money =
      container(customer, names::main_game::kGetMoneyAnimation, {400, 110}, {0, 350});
  floating(money)->addComponent<eng::Animator>()->controller = riseController();
  eng::Label* base = label(money, names::main_game::kMoneyAnimationText, "", {400, 56}, {0, 24}, 48,
                           eng::Color{1, 0.86f, 0.3f, 1});
  base->bold = true;
  base->outline = kOutlinePurple;
  eng::Label* boost = label(money, names::main_game::kMoneyBoostAnimationText, "", {400, 48},
                            {0, -26}, 38, eng::Color{1, 0.62f, 0.82f, 1});
  boost->bold = true;
  boost->outline = kOutlinePurple;
  money->setActive(false);

  auto* anime = container(customer, names::main_game::kAnimaAdventurerList)
                    ->addComponent<AdventurerFigures>();
  anime->adventurerWalkAnimeList = figures.walk;
  anime->adventurerSitAnimeList = figures.seated;
  return customer;
}

}  // namespace scenes::maingame

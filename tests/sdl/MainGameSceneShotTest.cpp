// The shop floor as the player sees it, drawn offscreen with the built art and the game font:
// the gold and a served table, the clear board and the stamina notice, and the ad-bonus
// dialog's longest texts measured in the shipped font.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL_surface.h>

#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/Libraries.h"
#include "engine/backend/sdl/TextRender.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/ads/AdBonusDialog.h"
#include "game/ads/AdVideoStatus.h"
#include "game/data/UserData.h"
#include "game/service/DropSlot.h"
#include "tests/sdl/support/Screenshot.h"
#include "tests/support/Floor.h"

namespace {

using eng::Object;
using eng::Vec2;
using testsupport::centre;
using testsupport::Floor;
using testsupport::kAdDialog;
using testsupport::oneCustomerKind;
using testsupport::ShopState;

// ------------------------------------------------------------------ what the player sees

TEST(MainGameSceneShot, TheBusyFloorShowsTheGoldAndWhichTableIsServed) {
  Floor f;
  f.enter(oneCustomerKind(12345));
  testsupport::Screenshot shot{f.res};
  ASSERT_TRUE(f.waitSeated(2));
  const int served = f.waiting()[0], free = f.waiting()[1];
  // The renderer's very first frame comes out a pixel off here and there: compare later ones.
  shot.shoot(f.w.rt, "floor_first.png");
  testsupport::Pixels before = shot.shoot(f.w.rt, "floor_waiting.png");
  f.dragTo(f.rosterSlot(4), centre(f.chairSet(served)->find("Table")));
  f.seconds(3);  // past the magic circle
  testsupport::Pixels after = shot.shoot(f.w.rt, "floor_served.png");
  ASSERT_EQ(after.width, 540);
  EXPECT_EQ(shot.warnings.str().find("missing sprite"), std::string::npos) << shot.warnings.str();

  // The screen is half the canvas scale, y from the top.
  auto box = [](Object* o, int& x0, int& y0, int& x1, int& y1) {
    Vec2 lo, hi;
    o->worldRect(lo, hi);
    x0 = int(lo.x / 2), x1 = int(hi.x / 2), y0 = int((1920 - hi.y) / 2),
    y1 = int((1920 - lo.y) / 2);
  };
  int x0, y0, x1, y1;
  box(f.at("MainCanvas/TopField/StatusBar/MoneyText"), x0, y0, x1, y1);
  const int gold = after.count(
      x0, y0, x1, y1, [](testsupport::Rgba c) { return c.r > 200 && c.g > 160 && c.b < 150; });
  const int outline = after.count(x0, y0, x1, y1, [](testsupport::Rgba c) {
    return c.r < 80 && c.g < 45 && c.b < 100 && c.b > c.g;
  });
  EXPECT_GT(gold, 60) << "the gold figure";
  EXPECT_GT(outline, 60) << "its dark outline";

  // The lower half of each table (below the customer's lap), away from where the succubus
  // stands: the served table now shows its cups and cake, the free one is unchanged.
  auto changed = [&](int t) {
    Object* table = f.chairSet(t)->find("Table");
    box(table, x0, y0, x1, y1);
    const bool left = t % 2 == 0;  // she stands on the right of even tables
    const int xa = left ? x0 : (x0 + x1) / 2 + 10, xb = left ? (x0 + x1) / 2 - 10 : x1;
    const int ya = (y0 + y1) / 2 - 12, yb = (y0 + y1) / 2 + 30;
    int n = 0;
    for (int y = ya; y < yb; ++y)
      for (int x = xa; x < xb; ++x) {
        testsupport::Rgba p = before.at(x, y), q = after.at(x, y);
        n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
      }
    return n;
  };
  EXPECT_GT(changed(served), 60) << "the served table looks served";
  EXPECT_LT(changed(free), 10) << "the waiting table looks as before";
}

// Pixels of a label's box that look like its fill and its dark outline.
void expectDrawnText(const testsupport::Pixels& p, Object* o, const char* what) {
  Vec2 lo, hi;
  o->worldRect(lo, hi);
  const int x0 = int(lo.x / 2), x1 = int(hi.x / 2), y0 = int((1920 - hi.y) / 2),
            y1 = int((1920 - lo.y) / 2);
  EXPECT_GT(p.count(x0, y0, x1, y1, [](testsupport::Rgba c) { return c.r > 200 && c.g > 150; }), 60)
      << what;
  EXPECT_GT(p.count(x0, y0, x1, y1,
                    [](testsupport::Rgba c) { return c.r < 80 && c.g < 45 && c.b < 100; }),
            60)
      << what << ": its outline";
}

TEST(MainGameSceneShot, TheClearBoardAndTheStaminaNoticeShowOverTheFloor) {
  Floor f;
  ShopState s = oneCustomerKind(600);
  s.stamina = 0;
  s.target = 500;
  f.enter(s);
  testsupport::Screenshot shot{f.res};
  f.frames(2);
  Object* board = f.at("MainCanvas/MainCtrl/StageClearBoard");
  ASSERT_TRUE(board->activeSelf()) << "the target is reached";
  EXPECT_EQ(f.text("MainCanvas/MainCtrl/StageClearBoard/Board/StageClearText"),
            "600G\n 目標金額達成");
  shot.shoot(f.w.rt, "clear_first.png");
  testsupport::Pixels cleared = shot.shoot(f.w.rt, "clear_board.png");
  expectDrawnText(cleared, board->find("Board/StageClearText"), "the clear text");
  expectDrawnText(cleared, board->find("Board/StoryButton/Label"), "the story button");

  // Without stamina a drop brings up the notice instead of a service.
  ASSERT_TRUE(f.waitSeated(1));
  const int t = f.waiting().front();
  f.dragTo(f.rosterSlot(4), centre(f.chairSet(t)->find("Table")));
  Object* notice = f.at("MainCanvas/MainCtrl/DialogAdvertising");
  f.seconds(0.5);
  ASSERT_TRUE(notice->find("Dim")->activeSelf());
  EXPECT_TRUE(f.dropSlot(t)->getComponent<DropSlot>()->canSlotSet);
  testsupport::Pixels shown = shot.shoot(f.w.rt, "stamina_notice.png");
  // (The counter on the ribbon is outlined in gold, not in the dark ink this looks for.)
  for (const char* part : {"Panel/TitleText", "Panel/WatchButton/Label", "Panel/CloseButton/Label",
                           "Panel/BonusBox/Caption"})
    expectDrawnText(shown, notice->find(part), part);
  f.tap(notice->find("Panel/CloseButton"));
  f.seconds(0.5);
  EXPECT_FALSE(notice->find("Dim")->activeSelf());
}

// The longest texts the dialog can show stay on their lines and inside their boxes: each of
// the three labels, drawn unwrapped with the shipped font, fits the box laid out for it.
TEST(MainGameSceneAdBonus, EveryCounterAndBonusTextFitsItsBox) {
  eng::sdl::Libraries libraries{0};
  std::string error;
  auto file = eng::sdl::findGameFont(error);
  ASSERT_TRUE(file) << error;
  eng::sdl::FontCache fonts(*file);

  Floor f;
  f.enter({.stage = 5, .stamina = 0});
  auto* dialog = f.at(kAdDialog)->getComponent<AdBonusDialog>();
  std::vector<MasterData::Param>& rows = UserData::instance()->bonus;
  ASSERT_FALSE(rows.empty());
  std::set<std::string> seen;
  // Every count of claimed rows, the last one showing the dialog with every bonus claimed.
  for (std::size_t claimed = 0; claimed <= rows.size(); ++claimed) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].opening = i < claimed;
    dialog->initialization();
    for (eng::Label* l :
         {dialog->adTimes.get(), dialog->bonusText.get(), dialog->nextBonusText.get()}) {
      if (l->text.empty() || !seen.insert(l->text).second) continue;
      const Vec2 box = l->object()->sizeDelta();
      eng::sdl::TextPicture pic = eng::sdl::renderLabelText(*l, 1, 100000, fonts);
      ASSERT_NE(pic.surface, nullptr) << l->text;
      const int w = pic.surface->w - 2 * pic.margin, h = pic.surface->h - 2 * pic.margin;
      SDL_FreeSurface(pic.surface);
      EXPECT_LE(w, box.x) << l->object()->name() << " \"" << l->text << "\" is too wide";
      EXPECT_LE(h, box.y) << l->object()->name() << " \"" << l->text << "\" is too tall";
    }
  }
  EXPECT_TRUE(seen.contains("いっぱい見ました回"))
      << "the every-bonus-claimed counter was measured";

  // The status line and the watch button's text, in each of their forms.
  auto* status = f.at(kAdDialog)->getComponent<AdVideoStatus>();
  ASSERT_NE(status, nullptr);
  for (auto [label, text] : {std::pair{status->lead.get(), AdVideoStatus::kReady},
                             {status->lead.get(), AdVideoStatus::kLoading},
                             {status->lead.get(), AdVideoStatus::kOffline},
                             {status->lead.get(), AdVideoStatus::kComplete},
                             {status->watchLabel.get(), AdVideoStatus::kWatch},
                             {status->watchLabel.get(), AdVideoStatus::kTake}}) {
    ASSERT_NE(label, nullptr);
    label->text = std::string(text);
    const Vec2 box = label->object()->sizeDelta();
    eng::sdl::TextPicture pic = eng::sdl::renderLabelText(*label, 1, 100000, fonts);
    ASSERT_NE(pic.surface, nullptr) << label->text;
    const int w = pic.surface->w - 2 * pic.margin;
    SDL_FreeSurface(pic.surface);
    EXPECT_LE(w, box.x) << "\"" << label->text << "\" is too wide";
  }
}

}  // namespace

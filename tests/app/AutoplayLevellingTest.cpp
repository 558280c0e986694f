// The autoplay's levelling decision: a level is bought when her recent earnings pay its price
// back within the horizon and the gold covers it, the soonest payback first.
#include <gtest/gtest.h>

#include <vector>

#include "app/AutoplayLevelling.h"

namespace {

// Level L's earnings factor is 1 + 0.1 (L - 1), as in the shipped level table.
std::vector<MasterData::Param> levelTable() {
  std::vector<MasterData::Param> rows(40);
  for (int i = 0; i < 40; ++i) rows[std::size_t(i)].number3 = 1.0f + 0.1f * float(i);
  return rows;
}

MasterData::Param succubus(int id, int level, int price) {
  MasterData::Param s;
  s.id = id;
  s.level_now = level;
  s.level_limit = 30;
  s.exp_limit = price;
  s.money_magnification = 1.0f + 0.1f * float(level - 1);
  return s;
}

TEST(AutoplayLevelling, BuysTheSoonestPaybackWithinTheHorizonThatTheGoldCovers) {
  struct Case {
    const char* what;
    double earnedBy1;  // gold a minute over the last ten minutes
    double earnedBy2;
    long long gold;
    int level1;
    int expected;  // 0: none
  };
  // At level 1 a level adds 10 % of her earnings; 1,800 G pays back in 15 minutes at 1,200 G a
  // minute.
  const Case cases[] = {
      {"nobody has earned yet", 0, 0, 100000, 1, 0},
      {"pays back in ten minutes", 1800, 0, 100000, 1, 1},
      {"pays back in exactly the horizon", 1200, 0, 100000, 1, 1},
      {"takes longer than the horizon", 1100, 0, 100000, 1, 0},
      {"the gold falls short of the price", 1800, 0, 1799, 1, 0},
      {"her highest level", 1800, 0, 100000, 30, 0},
      {"the one who earns more pays back sooner", 1800, 3000, 100000, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MasterData::Param a = succubus(1, c.level1, 1800), b = succubus(2, 1, 1800);
    app::AutoplayLevelling levelling;
    for (int minute = 0; minute < 10; ++minute) {
      if (c.earnedBy1 > 0) levelling.earned(1, c.earnedBy1, 600 + minute * 60);
      if (c.earnedBy2 > 0) levelling.earned(2, c.earnedBy2, 600 + minute * 60);
    }
    const MasterData::Param* pick = levelling.worthLevelling({&a, &b}, levelTable(), c.gold, 1200);
    EXPECT_EQ(pick ? pick->id : 0, c.expected);
  }
}

TEST(AutoplayLevelling, EarningsOlderThanTheWindowNoLongerCount) {
  MasterData::Param a = succubus(1, 1, 1800);
  app::AutoplayLevelling levelling;
  levelling.earned(1, 30000, 0);
  EXPECT_NE(levelling.worthLevelling({&a}, levelTable(), 100000, 300), nullptr);
  EXPECT_EQ(levelling.worthLevelling({&a}, levelTable(), 100000, 700), nullptr);
}

}  // namespace

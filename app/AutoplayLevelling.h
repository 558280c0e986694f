#pragma once
// The autoplay's levelling: which level-ups a sensible player buys on the enhancement screen.
//
// It keeps a book of what each succubus has earned (the payment of every service the autoplay
// gives, at the time it starts it) and buys the next level of the succubus whose extra earnings
// pay the price back soonest, when they pay it back within the horizon at her recent rate and
// the gold covers it. A level adds to her earnings factor; her recent rate is what she earned
// over the last window of game time.
#include <deque>
#include <vector>

#include "game/data/MasterData.h"

namespace app {

class AutoplayLevelling {
 public:
  // Game seconds of earnings the rate is taken over, and the payback a level may take.
  static constexpr double kWindowSeconds = 600;
  static constexpr double kHorizonSeconds = 900;

  // A service of `succubusId` that pays `amount` started at `now` (game seconds).
  void earned(int succubusId, double amount, double now);

  // The succubus whose next level is worth buying now with `gold`, or null. `levelTable` is the
  // LvDesign table (the row of level L at L - 1).
  const MasterData::Param* worthLevelling(const std::vector<MasterData::Param*>& joined,
                                          const std::vector<MasterData::Param>& levelTable,
                                          long long gold, double now);

 private:
  struct Entry {
    int succubusId;
    double amount;
    double at;
  };
  // Her earnings per game second over the window before `now`.
  double rate(int succubusId, double now) const;

  std::deque<Entry> book_;
};

}  // namespace app

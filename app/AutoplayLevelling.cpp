/*
 * Books what each succubus earns and picks the level-up that pays for itself soonest. The choice
 * rests on the rates that earlier earned() calls have built up.
 */
#include "app/AutoplayLevelling.h"

#include <algorithm>
#include <limits>

namespace app {

void AutoplayLevelling::earned(int succubusId, double amount, double now) {
  // Entries must arrive in time order, since pruning stops at the first one still inside the
  // window.
  book_.push_back({succubusId, amount, now});
  while (!book_.empty() && book_.front().at < now - kWindowSeconds) book_.pop_front();
}

double AutoplayLevelling::rate(int succubusId, double now) const {
  double sum = 0;
  // The age is checked again because old entries are dropped only when a new service is booked.
  for (const Entry& e : book_)
    if (e.succubusId == succubusId && e.at >= now - kWindowSeconds) sum += e.amount;
  // Early in the game the window has not filled yet.
  const double span = std::clamp(now, 1.0, kWindowSeconds);
  return sum / span;
}

const MasterData::Param* AutoplayLevelling::worthLevelling(
    const std::vector<MasterData::Param*>& joined, const std::vector<MasterData::Param>& levelTable,
    long long gold, double now) {
  const MasterData::Param* best = nullptr;
  double soonest = std::numeric_limits<double>::infinity();
  for (const MasterData::Param* s : joined) {
    const int next = s->level_now + 1;
    if (s->level_now >= s->level_limit || next > int(levelTable.size())) continue;
    if (s->exp_limit > gold || s->money_magnification <= 0) continue;
    // With number3 1.5 over a factor of 1.0 the gain is 0.5; at 4 gold a second that is 2 extra,
    // so a price of 1200 pays back in 600 s.
    const float gain = levelTable[std::size_t(next - 1)].number3 / s->money_magnification - 1.0f;
    const double extra = rate(s->id, now) * double(gain);
    if (extra <= 0) continue;
    const double payback = double(s->exp_limit) / extra;
    if (payback < soonest) soonest = payback, best = s;
  }
  // Without a candidate, soonest is still infinite and the result is null.
  return soonest <= kHorizonSeconds ? best : nullptr;
}

}  // namespace app

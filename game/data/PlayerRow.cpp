/*
 * Every accessor fetches the Player record anew through row() and touches one field of it in
 * memory; storing the change is left to a later UserData save.
 */
#include "game/data/PlayerRow.h"

#include <algorithm>
#include <climits>

#include "game/data/UserData.h"

namespace {

// Looked up per call because reassigning the player vector, as start-up does, can leave a kept
// pointer dangling.
MasterData::Param* row() {
  UserData* ud = UserData::instance();
  return ud && !ud->player.empty() ? &ud->player[0] : nullptr;
}

}  // namespace

namespace playerrow {

int musicAttenuation() {
  const MasterData::Param* p = row();
  return p ? p->number1 : 0;
}

void setMusicAttenuation(int db) {
  if (MasterData::Param* p = row()) p->number1 = db;
}

int effectsAttenuation() {
  const MasterData::Param* p = row();
  return p ? p->number2 : 0;
}

void setEffectsAttenuation(int db) {
  if (MasterData::Param* p = row()) p->number2 = db;
}

float voiceAttenuation() {
  const MasterData::Param* p = row();
  return p ? p->number3 : 0;
}

void setVoiceAttenuation(int db) {
  if (MasterData::Param* p = row()) p->number3 = float(db);
}

int tutorialStep() {
  const MasterData::Param* p = row();
  return p ? p->stamina_magnification : 0;
}

void setTutorialStep(int step) {
  if (MasterData::Param* p = row()) p->stamina_magnification = step;
}

void addStaminaForTimeAway(long long seconds) {
  constexpr long long kSecondsPerPoint = 30;
  MasterData::Param* p = row();
  if (!p || seconds < kSecondsPerPoint) return;
  // Division drops the remainder: 95 s adds 3 points. The sum is long long so that it can pass
  // INT_MAX before the cap below.
  const long long raised = p->stamina_now + seconds / kSecondsPerPoint;
  p->stamina_now = int(std::min<long long>(raised, INT_MAX));
}

}  // namespace playerrow

#pragma once
// A table's buffs, left by the skills and read by the customer at that table: money multipliers
// (consumed by the next payment), attribute advantages and looks (kept until the floor is loaded
// again) and seconds off the service (consumed by the next countdown tick). All start at 0.
#include "engine/core/Component.h"

class TableBuffs : public eng::ComponentT<TableBuffs> {
 public:
  // money
  float drinkBack = 0;
  float designation = 0;
  float chip = 0;
  // attribute
  int fireProtection = 0;
  int windProtection = 0;
  int waterProtection = 0;
  int youColorMe = 0;
  // look
  float makeover = 0;
  float makeup = 0;
  float devilAura = 0;
  // time
  int charm = 0;
  int charmWhip = 0;
  int allSuck = 0;

  float moneyMagnificationTotal() const { return drinkBack + designation + chip; }
  void magnificationReset() { drinkBack = designation = chip = 0; }
  int phenomenalHours() const { return charm + charmWhip + allSuck; }
  void hoursDecreaseReset() { charm = charmWhip = allSuck = 0; }
};

#pragma once
// A table's buffs, left by the skills and read by the customer at that table: money multipliers
// (consumed by the next payment), attribute advantages and looks (kept until the floor is loaded
// again) and seconds off the service (consumed by the next countdown tick). All start at 0.
#include "engine/core/Component.h"

class TableBuffs : public eng::ComponentT<TableBuffs> {
 public:
  // money
  float DrinkBack = 0;
  float Designation = 0;
  float Chip = 0;
  // attribute
  int FireProtection = 0;
  int WindProtection = 0;
  int WaterProtection = 0;
  int YouColorMe = 0;
  // look
  float Makeover = 0;
  float Makeup = 0;
  float DevilAura = 0;
  // time
  int Charm = 0;
  int CharmWhip = 0;
  int AllSuck = 0;

  float MoneyMagnificationTotal() const { return DrinkBack + Designation + Chip; }
  void MagnificationReset() { DrinkBack = Designation = Chip = 0; }
  int PhenomenalHours() const { return Charm + CharmWhip + AllSuck; }
  void HoursDecreaseReset() { Charm = CharmWhip = AllSuck = 0; }
};

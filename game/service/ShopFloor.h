#pragma once
// What the pieces of the shop floor ask of the floor: its tables, its gold and its hold on
// arrivals. The shop controller answers; the scene hands it to the drop slots, the roster, the
// register, the ad-bonus dialog and the skill parts, and the controller to each customer it
// seats. Tables are numbered 0..N-1, the index of their drop slots.
#include <vector>

#include "game/data/MasterData.h"

class TableBuffs;

class ShopFloor {
 public:
  // The live Brave row of the adventurer on the way to or seated at `table`; null when free.
  virtual const MasterData::Param* guestAt(int table) const = 0;
  // Service starts at `table` with `succubus`: the table shows it, her roster slot is masked
  // and the customer's countdown runs with her and the table's buffs. Returns the guest served
  // (null when the table is free).
  virtual const MasterData::Param* startService(int table, MasterData::Param* succubus,
                                                TableBuffs* buffs) = 0;
  // The table the succubus serves at; -1 when she serves nowhere.
  virtual int servingTable(const MasterData::Param* succubus) const = 0;
  // Adds a payment to the floor's gold and banks it in the Player row.
  virtual void bankPayment(int amount) = 0;
  // The customer at `table` has paid: the table shows free, her roster slot opens again and
  // the drop slot is cleared. The table takes the next customer once this one has gone.
  virtual void releaseTable(int table) = 0;
  // A dialog is up: no arrivals and no other screen this frame.
  virtual void holdArrivals() = 0;
  virtual bool arrivalsHeld() const = 0;
  // The player is on the way to another screen: nothing new comes or opens on the floor until
  // it is shown again, so that no dialog starts while its screen is switched off.
  virtual void holdUntilBack() = 0;
  // A drop found the stamina short: the ad-bonus dialog offers more.
  virtual void offerStamina() = 0;
  // The succubi who have joined (live rows), in roster order.
  virtual const std::vector<MasterData::Param*>& joinedSuccubi() const = 0;
  // The customer at `table` has begun paying: no skill starts there any more.
  virtual bool guestPaying(int table) const = 0;
  // The skill circle, shown over the mask and filled for `succubus`; false (and nothing
  // changes) while it is open already.
  virtual bool skillBoardOpen(MasterData::Param* succubus) = 0;
  // The circle and the mask hidden again.
  virtual void skillCloseBoard() = 0;
  // The skill circle is open, or a skill's cut-in or roulette plays: the floor's own answer to
  // the Back key waits (the circle's back button answers it).
  virtual bool skillUnderWay() const = 0;

 protected:
  ~ShopFloor() = default;
};

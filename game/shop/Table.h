#pragma once
// One table of the shop floor, as the controller keeps it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/MasterData.h"

namespace eng {
class Image;
}
class Customer;
class DropSlot;

struct Table {
  // Its drop slot, shown while a customer sits here (set in the scene).
  eng::Ref<DropSlot> slot;
  // The picture whose sprite shows whether it is in service (set in the scene).
  eng::Ref<eng::Image> picture;
  // Where its customer walks to: the drop slot's local position when the floor opened.
  eng::Vec3 seat{};
  // The customer on the way here or seated; empty once it has gone, which frees the table.
  eng::Ref<Customer> customer;
  // The succubus serving here; meaningful while the customer is served.
  MasterData::Param* server = nullptr;
};

#pragma once
// Holds the adventurers' figure templates on the customer pattern, indexed by the Brave row's
// skill_limit: the walking figure and the seated one (whose first child carries the animator
// with "sad" and "enjoy").
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdventurerFigures : public eng::ComponentT<AdventurerFigures> {
 public:
  std::vector<eng::ObjectRef> adventurerWalkAnimeList;
  std::vector<eng::ObjectRef> adventurerSitAnimeList;
};

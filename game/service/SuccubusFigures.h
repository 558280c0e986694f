#pragma once
// Holds the succubi's service-animation templates of one drop slot, indexed by succubus id - 1.
// The templates must clone active: nothing switches the clone on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SuccubusFigures : public eng::ComponentT<SuccubusFigures> {
 public:
  std::vector<eng::ObjectRef> succubusAnimeList;
};

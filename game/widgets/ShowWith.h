#pragma once
// Keeps its followers shown exactly while the leader is: a label's badge and caption go when
// the label is hidden (the house video's countdown at the end of the video).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ShowWith : public eng::ComponentT<ShowWith> {
 public:
  eng::ObjectRef leader;
  std::vector<eng::ObjectRef> followers;

  void update() override;
};

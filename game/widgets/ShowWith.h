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
  // The other way round: the followers are shown exactly while the leader is not (a hint that
  // stands in for a picture not chosen yet).
  bool opposite = false;

  void update() override;
};

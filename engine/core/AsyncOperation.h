#pragma once
// The state of a scene load or unload that finishes between frames.
#include <memory>

namespace eng {

struct AsyncOperation {
  bool isDone = false;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

}  // namespace eng

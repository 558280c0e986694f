#pragma once
// Waiting on an event outside the game's clock (a child process, a sound device) in real time.
#include <chrono>
#include <thread>

namespace testsupport {

// Checks done() every few milliseconds until it holds; false when limit passes first.
template <class Done>
bool waitUntil(Done done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace testsupport

#pragma once
// Real time and the local date and time, behind an interface so that tests and automation run
// on a fake clock.
#include <chrono>

namespace eng {

// Local date and time with microsecond resolution. DateTime::min() is the "never" sentinel.
using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
inline constexpr DateTime kDateTimeMin = DateTime::min();
// Whole seconds from a to b, truncated toward zero.
inline long long wholeSecondsBetween(DateTime a, DateTime b) {
  return std::chrono::duration_cast<std::chrono::seconds>(b - a).count();
}

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the app started, including time spent paused in the background.
  virtual double realtimeSinceStartup() const = 0;
  virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock() : start_(std::chrono::steady_clock::now()) {}
  double realtimeSinceStartup() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  DateTime now() const override {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
 public:
  // Starts at a fixed date so that runs are the same every time.
  explicit FakeClock(DateTime start = DateTime(std::chrono::seconds(1798761600)))  // 2027-01-01
      : start_(start) {}
  double realtimeSinceStartup() const override { return seconds_; }
  DateTime now() const override {
    return start_ + std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::duration<double>(seconds_));
  }
  void advance(double seconds) { seconds_ += seconds; }

 private:
  DateTime start_;
  double seconds_ = 0;
};

}  // namespace eng

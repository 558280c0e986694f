#pragma once
// Timed routines on C++20 coroutines.
//
//   eng::Routine Blink(Image* img) {
//     co_await eng::WaitForSeconds{1.0};   // game seconds
//     co_await eng::WaitForSecondsRealtime{0.1};
//     co_await eng::NextFrame{};
//     co_await runtime().loadSceneAsync("map", LoadMode::Additive);
//     co_await OtherRoutine();             // runs it to its end, then goes on
//   }
//   startRoutine(Blink(img));
//
// A routine belongs to the component that started it and stops for good when that component's
// object is deactivated or destroyed. It runs at once up to its first wait, and afterwards is
// resumed by the frame step once its wait is over.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/compat/Coroutine.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace eng {

class RoutineScheduler;
struct RoutineRecord;

struct WaitForSeconds {
  double seconds;
};
struct WaitForSecondsRealtime {
  double seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

struct WaitState {
  enum class Kind { None, Frame, GameTime, RealTime, Operation, Condition, Routine };
  Kind kind = Kind::None;
  double until = 0;
  long long frame = 0;
  AsyncOp op;
  std::function<bool()> condition;
  std::weak_ptr<RoutineRecord> other;
};

class RoutineHandle;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type* promise;
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) noexcept { promise->wait = std::move(state); }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    RoutineRecord* record = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(AsyncOp op);
    WaitAwaiter await_transform(const RoutineHandle& h);
    Routine&& await_transform(Routine&& child) noexcept { return std::move(child); }
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it as a sub-routine of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  Handle h_;
};

struct RoutineRecord {
  RoutineScheduler* scheduler = nullptr;
  std::vector<Routine::Handle> stack;  // the routine and the sub-routines it awaits
  bool stopped = false;
  bool running = false;
  bool finished() const { return stack.empty(); }
  void destroyFrames();
  ~RoutineRecord() { destroyFrames(); }
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : rec_(std::move(r)) {}
  // True while the routine has neither finished nor been stopped.
  bool running() const {
    auto r = rec_.lock();
    return r && !r->stopped && !r->finished();
  }
  const std::weak_ptr<RoutineRecord>& record() const { return rec_; }

 private:
  std::weak_ptr<RoutineRecord> rec_;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Runs the routine up to its first wait and keeps it if it has not finished.
  std::shared_ptr<RoutineRecord> start(Routine routine);
  // Resumes every routine whose wait is over. Exceptions from routines propagate.
  void step(double gameTime, double realTime, long long frame);
  void stop(RoutineRecord& record);
  std::size_t count() const { return records_.size(); }

  // The clocks as of the current frame, read by waits when they begin.
  double gameTime = 0;
  double realTime = 0;
  long long frame = 0;

 private:
  void resume(RoutineRecord& record);
  bool ready(const WaitState& w) const;
  std::vector<std::shared_ptr<RoutineRecord>> records_;
};

}  // namespace eng

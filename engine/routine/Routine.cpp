#include "engine/routine/Routine.h"

#include <algorithm>

namespace eng {

namespace {
// Waits are measured from the clocks of the frame in which they begin; the tiny slack keeps a
// wait of exactly N frames from slipping a frame through rounding.
constexpr double kSlack = 1e-7;
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  WaitState s;
  s.kind = WaitState::Kind::GameTime;
  s.until = record->scheduler->gameTime + w.seconds;
  return {this, std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  WaitState s;
  s.kind = WaitState::Kind::RealTime;
  s.until = record->scheduler->realTime + w.seconds;
  return {this, std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  WaitState s;
  s.kind = WaitState::Kind::Frame;
  s.frame = record->scheduler->frame;
  return {this, std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  WaitState s;
  s.kind = WaitState::Kind::Condition;
  s.condition = std::move(w.condition);
  return {this, std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(AsyncOp op) {
  WaitState s;
  s.kind = WaitState::Kind::Operation;
  s.op = std::move(op);
  return {this, std::move(s)};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
  WaitState s;
  s.kind = WaitState::Kind::Routine;
  s.other = h.record();
  return {this, std::move(s)};
}

void Routine::await_suspend(Handle parent) noexcept {
  RoutineRecord* rec = parent.promise().record;
  Handle child = release();
  child.promise().record = rec;
  rec->stack.push_back(child);
  // Run the sub-routine at once, up to its first wait. Resumed here rather than handed back
  // for a symmetric transfer, which wasm can do only with tail calls; the parent stays
  // suspended either way and the scheduler resumes it once the child is done.
  child.resume();
}

void RoutineRecord::destroyFrames() {
  // Innermost first: a parent frame owns nothing of its child's, but order it anyway.
  while (!stack.empty()) {
    stack.back().destroy();
    stack.pop_back();
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_) r->destroyFrames();
}

std::shared_ptr<RoutineRecord> RoutineScheduler::start(Routine routine) {
  auto rec = std::make_shared<RoutineRecord>();
  rec->scheduler = this;
  Routine::Handle h = routine.release();
  if (!h) return rec;
  h.promise().record = rec.get();
  rec->stack.push_back(h);
  records_.push_back(rec);
  resume(*rec);
  return rec;
}

void RoutineScheduler::resume(RoutineRecord& rec) {
  rec.running = true;
  std::exception_ptr error;
  while (!rec.stopped && !rec.stack.empty()) {
    Routine::Handle top = rec.stack.back();
    top.promise().wait = {};
    top.resume();
    if (rec.stopped) break;
    Routine::Handle now = rec.stack.back();
    if (!now.done()) break;  // waiting (possibly a sub-routine that was just started)
    error = now.promise().error;
    now.destroy();
    rec.stack.pop_back();
    if (error) break;
    // The awaiting parent goes on at once.
  }
  rec.running = false;
  if (rec.stopped || error) rec.destroyFrames();
  if (error) std::rethrow_exception(error);
}

bool RoutineScheduler::ready(const WaitState& w) const {
  switch (w.kind) {
    case WaitState::Kind::None:
      return true;
    case WaitState::Kind::Frame:
      return frame > w.frame;
    case WaitState::Kind::GameTime:
      return gameTime + kSlack >= w.until;
    case WaitState::Kind::RealTime:
      return realTime + kSlack >= w.until;
    case WaitState::Kind::Operation:
      return !w.op || w.op->isDone;
    case WaitState::Kind::Condition:
      return !w.condition || w.condition();
    case WaitState::Kind::Routine: {
      auto other = w.other.lock();
      return !other || other->stopped || other->finished();
    }
  }
  return true;
}

void RoutineScheduler::step(double game, double real, long long frameNo) {
  gameTime = game;
  realTime = real;
  frame = frameNo;
  // Routines started during this step wait for the next one.
  auto snapshot = records_;
  for (auto& rec : snapshot) {
    if (rec->stopped || rec->finished()) continue;
    if (ready(rec->stack.back().promise().wait)) resume(*rec);
  }
  std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& r) {
    return r->stopped || r->finished();
  });
}

void RoutineScheduler::stop(RoutineRecord& rec) {
  rec.stopped = true;
  if (!rec.running) rec.destroyFrames();
}

}  // namespace eng

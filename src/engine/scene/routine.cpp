/*
 * Resumes the innermost awaited routine first and returns to the outer ones as each inner one
 * ends.
 */
#include "engine/scene/routine.h"

namespace {

const Routine::Wait* Advance(Routine::Handle routine) {
  Routine::promise_type& promise = routine.promise();
  while (true) {
    if (promise.inner) {
      if (const Routine::Wait* wait = Advance(promise.inner)) return wait;
      promise.inner = {};
    }

    routine.resume();
    // Comes before the done() check, because a routine that threw has also ended.
    if (promise.error) std::rethrow_exception(promise.error);
    if (routine.done()) return nullptr;
    // With a newly awaited routine, the loop goes on and starts it within the same step.
    if (!promise.inner) return &promise.wait;
  }
}

}  // namespace

const Routine::Wait* Routine::Step() { return Advance(handle); }

/*
 * Holds one process-wide idle handler; SetIdleHandler returns the previous one so that a caller
 * can put it back.
 */
#include <pelorn/platform/ui/Idle.h>

namespace pelorn::ui {
namespace {
IdleHandler& Handler() {
  static IdleHandler handler;
  return handler;
}
}  // namespace

IdleHandler SetIdleHandler(IdleHandler handler) {
  IdleHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

BOOL RunAppIdle(LONG count) { return Handler() ? Handler()(count) : FALSE; }
}  // namespace pelorn::ui

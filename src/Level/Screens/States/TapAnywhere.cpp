/*
 * Suspends the caller until a per-frame check sees a pointer press or Escape, and passes the
 * caller's token to that wait.
 */
#include "Level/Screens/States/TapAnywhere.h"

#include "platform/input/Input.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

platform::Task<> WaitForTapAnywhere(platform::CancellationToken cancellationToken) {
    co_await platform::WaitUntil(
        [] { return platform::Input::PointerDown() || platform::Input::KeyDown(platform::KeyCode::Escape); },
        cancellationToken);
}

}  // namespace quorvex

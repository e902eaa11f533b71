/*
 * Compares the screen's orientation with the last one reported and dispatches an event for a new
 * landscape side.
 */
#include "framework/ui/ScreenOrientationListener.h"

#include "framework/events/FrameworkEventKey.h"

namespace Module {

void ScreenOrientationListener::CheckScreenOrientation() {
    const engine::ScreenOrientation now = engine::Screen::orientation();
    if (now == last || !IsLandscape(now)) return;
    // Stored before the dispatch, so a handler that calls back in does not raise the same change
    // again.
    last = now;
    EventCenter::Dispatch(FrameworkEventKey::ScreenOrientationChange, now);
}

}  // namespace Module

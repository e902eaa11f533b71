#pragma once
// Watches which landscape side is up and raises "ScreenOrientationChange" (with 3 or 4) when it
// changes. The entry component adds CheckScreenOrientation to its OnGameUpdate hooks at creation:
//   OnGameUpdate.Add(Bind(ScreenOrientationListener::Instance(), &ScreenOrientationListener::CheckScreenOrientation));
// Portrait and the other orientations are ignored: a pass through portrait back to the same side
// raises nothing.
#include "engine/core/Screen.h"
#include "framework/core/Singleton.h"

namespace Module {

class ScreenOrientationListener : public Singleton<ScreenOrientationListener> {
public:
    // The last reported orientation (Unknown until the first report).
    engine::ScreenOrientation last = engine::ScreenOrientation::Unknown;

    // Once per frame.
    void CheckScreenOrientation();

    // True for the two landscape sides, the only values the fitting reacts to.
    static bool IsLandscape(engine::ScreenOrientation so) {
        return so == engine::ScreenOrientation::LandscapeLeft || so == engine::ScreenOrientation::LandscapeRight;
    }

private:
    friend class Singleton<ScreenOrientationListener>;
    ScreenOrientationListener() = default;
};

}  // namespace Module

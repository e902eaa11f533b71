#pragma once
// The screen as the game sees it: the current resolution, the display's own resolution, the safe
// area (the part clear of cut-outs), the orientation, and the sleep setting. Headless: nothing is
// shown; tests and the runner set the display they want (a phone: 2400 x 1080, safe area 2250 x
// 1080). Pixels, origin at the lower left.
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    int32_t refreshRate = 60;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// Values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

class Screen {
public:
    // The current rendering resolution (what SetResolution last chose; the display's at start).
    static int32_t width();
    static int32_t height();
    static bool fullScreen();
    // The display's own resolution; SetResolution does not change it.
    static Resolution currentResolution();
    // Changes the rendering resolution; the safe area is scaled with it.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);
    // The safe area in pixels of the current resolution.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static float dpi();
    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t timeout);

    // Test and runner set-up: the display (current resolution and safe area become the whole
    // display), then optionally a smaller safe area.
    static void SetDisplay(int32_t width, int32_t height, int32_t refreshRate = 60);
    static void SetSafeArea(Rect area);
    // 1920 x 1080 at 60 Hz, full safe area, landscape left, system sleep setting.
    static void Reset();
};

}  // namespace engine

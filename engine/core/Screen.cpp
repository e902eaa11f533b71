/*
 * Answers every screen query from one shared in-memory record that the setters overwrite. The safe
 * area is tied to the rendering size: SetResolution rescales it and SetDisplay resets it to the
 * full display. A smaller safe area must therefore be set after SetDisplay, which would otherwise
 * wipe it.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    Resolution display{1920, 1080, 60};
    int32_t width = 1920;
    int32_t height = 1080;
    bool fullScreen = true;
    Rect safeArea{0, 0, 1920, 1080};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    float dpi = 400;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

}  // namespace

int32_t Screen::width() { return S().width; }
int32_t Screen::height() { return S().height; }
bool Screen::fullScreen() { return S().fullScreen; }
Resolution Screen::currentResolution() { return S().display; }

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    ScreenState& s = S();
    // A non-positive size drops the whole call, the fullScreen choice included.
    if (width <= 0 || height <= 0) return;
    // The factors need the old size, so they are taken before it is overwritten: from 2400 x 1080
    // to 1200 x 540 both are 0.5, and a safe area 2250 wide becomes 1125. An old side of 0 gives
    // factor 1 rather than a division by zero.
    const float sx = s.width > 0 ? static_cast<float>(width) / static_cast<float>(s.width) : 1.0f;
    const float sy = s.height > 0 ? static_cast<float>(height) / static_cast<float>(s.height) : 1.0f;
    s.safeArea = {s.safeArea.x * sx, s.safeArea.y * sy, s.safeArea.width * sx, s.safeArea.height * sy};
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
}

Rect Screen::safeArea() { return S().safeArea; }
ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
float Screen::dpi() { return S().dpi; }
int32_t Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int32_t timeout) { S().sleepTimeout = timeout; }

void Screen::SetDisplay(int32_t width, int32_t height, int32_t refreshRate) {
    ScreenState& s = S();
    s.display = {width, height, refreshRate};
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine

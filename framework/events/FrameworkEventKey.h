#pragma once
// The framework's own event IDs with their argument types.
#include <cstdint>
#include <string>

#include "framework/events/EventCenter.h"

namespace engine {
// The engine's screen orientation; defined by the engine's screen service as
// `enum class ScreenOrientation : int32_t`.
enum class ScreenOrientation : int32_t;
}  // namespace engine

namespace Module {

struct FrameworkEventKey {
    FrameworkEventKey() = delete;

    // The native side reported the back key.
    static inline constinit TypedEventKey<> Back{"Back"};
    // Window notifications, each with the window name.
    static inline constinit TypedEventKey<std::string> UIOpenStart{"UIOpenStart"};
    static inline constinit TypedEventKey<std::string> UIOpenComplete{"UIOpenComplete"};
    static inline constinit TypedEventKey<std::string> UICloseStart{"UICloseStart"};
    static inline constinit TypedEventKey<std::string> Event_OpenUI{"Event_OpenUI"};
    static inline constinit TypedEventKey<std::string> Event_CloseUI{"Event_CloseUI"};
    // The landscape side that is up changed.
    static inline constinit TypedEventKey<engine::ScreenOrientation> ScreenOrientationChange{"ScreenOrientationChange"};
};

}  // namespace Module

#include "framework/core/GameDebug.h"

#include "engine/core/Log.h"

namespace Module {

void GameDebug::LogError(std::string_view message) noexcept {
    try {
        engine::Log::Error(message);
    } catch (...) {
        // The error log never fails its caller.
    }
}

}  // namespace Module

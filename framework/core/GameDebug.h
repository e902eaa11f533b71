#pragma once
// The framework's error log: writes to the engine's error channel and never fails.
#include <string_view>

#include "framework/core/StringFormat.h"

namespace Module {

class GameDebug {
public:
    static void LogError(std::string_view message) noexcept;

    // Composite format (StringFormat.h); a bad placeholder is logged and left in the text.
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) noexcept {
        try {
            LogError(StringFormat::Format(format, args...));
        } catch (...) {
            LogError(format);
        }
    }
};

}  // namespace Module

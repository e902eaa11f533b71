#pragma once
// The framework's error log: writes to the engine's error channel and never fails.
#include <string_view>

#include "framework/core/StringFormat.h"

namespace Module {

class GameDebug {
public:
    static void LogError(std::string_view message);

    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogError(StringFormat::Format(format, args...));
    }
};

}  // namespace Module

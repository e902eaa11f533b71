#pragma once
// The diagnostics of an agent: every controller hands its diagnostic lines to its owner, which
// decides whether anything is shown.
#include <span>
#include <string>
#include <string_view>

#include "framework/core/StringFormat.h"

namespace Module {

class ILogObject {
public:
    virtual ~ILogObject() = default;
    // The name diagnostics are headed with.
    virtual std::string logName() const = 0;
    // Whether the owner shows its diagnostics.
    virtual bool isLog() const = 0;
    // One diagnostic line from a composite format (StringFormat.h) and its arguments.
    virtual void LogFormat(std::string_view obj, std::span<const FormatArg> args) = 0;
    // Developer drawing hook.
    virtual void OnDrawGizmos() = 0;
    // Developer overlay hook.
    virtual void OnGUI() = 0;
};

// LogFormat with the arguments listed: LogFormat(owner, "{0}技能{1}结束", a, b).
template <class... A>
void LogFormat(ILogObject& log, std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        log.LogFormat(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        log.LogFormat(format, std::span<const FormatArg>(list, sizeof...(A)));
    }
}

}  // namespace Module

#pragma once
// The kinds of game events reported to analytics. Only the members the framework reports so far
// are listed; the others join with the native bridge.
#include <cstdint>

namespace Module {

enum class AnalyticsType : int32_t {
    PlayAnimation = 20,  // the menu intro was played
    ThreeDay = 24,       // the third login day
};

}  // namespace Module

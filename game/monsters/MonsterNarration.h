#pragma once
// One line per monster event (born, fight state, hit, stagger, paralysis, burning, death, bag,
// removal), for whoever listens (the runner prints them). Nothing is formatted without a listener.
#include <string>
#include <string_view>

#include "framework/core/Delegate.h"
#include "framework/core/StringFormat.h"

namespace Game {

class MonsterNarration {
public:
    static Module::Delegate<std::string_view>& onLine() {
        static Module::Delegate<std::string_view> event;
        return event;
    }

    template <class... A>
    static void Line(std::string_view format, const A&... args) {
        if (onLine().Count() == 0) return;
        const std::string text = Module::StringFormat::Format(format, args...);
        onLine().Invoke(text);
    }
};

}  // namespace Game

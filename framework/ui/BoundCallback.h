#pragma once
// Listener forms with arguments bound at registration: BindTail<Ev...>(f, a, b) is a callback
// taking the event's own values Ev... that calls f(ev..., a, b). The bound values are copied into
// the callback; the callback gets a fresh identity, so it cannot be removed one by one.
#include <utility>

#include "framework/core/Delegate.h"

namespace Module {

template <class... Ev, class F, class... A>
    requires std::is_invocable_v<const F&, Param<Ev>..., const A&...>
Callback<Ev...> BindTail(F callBack, A... args) {
    return Callback<Ev...>([callBack = std::move(callBack), ... args = std::move(args)](Param<Ev>... ev) {
        callBack(ev..., args...);
    });
}

}  // namespace Module

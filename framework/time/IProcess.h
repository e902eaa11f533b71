#pragma once
// The completion interface of clocks, playback handles, the loading flow and step sequences. It
// is also the engine's enumerator contract, so a routine can wait on such an object with
// `co_await engine::WaitEnumerator(p)` or `co_await Async::WaitProcess(p)`.
#include <functional>
#include <utility>

#include "engine/core/IEnumerator.h"

namespace Module {

class IProcess : public engine::IEnumerator {
public:
    using Listener = std::function<bool()>;

    // The optional extra completion test; how it enters isComplete is up to each implementer.
    virtual const Listener& listener() const { return m_listener; }
    virtual void SetListener(Listener listen) { m_listener = std::move(listen); }
    virtual bool isComplete() const = 0;

protected:
    // True when a listener is set and answers true.
    bool ListenerSaysComplete() const { return m_listener && m_listener(); }
    Listener m_listener;
};

}  // namespace Module

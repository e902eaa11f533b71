#pragma once
// The enumerator contract of the engine's routine runner: an object a routine can wait on
// (`co_await engine::WaitEnumerator(obj)`). The framework's `IProcess` derives from it.
namespace engine {

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // The advance step: true while still running, false once done. A waiting routine calls it
    // when it starts waiting and then once per frame until it returns false.
    virtual bool MoveNext() = 0;
    // Puts the enumerator back to its start (what that means is the implementer's choice).
    virtual void Reset() {}
};

}  // namespace engine

#pragma once
// A plain manager object created on first use with T's parameterless constructor.
#include <memory>

namespace Module {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }

    // Forgets the instance; the next access to Instance creates a fresh one.
    virtual void Dispose() { Slot().reset(); }

    // True when an instance exists (used where touching Instance would create one).
    static bool HasInstance() { return static_cast<bool>(Slot()); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace Module

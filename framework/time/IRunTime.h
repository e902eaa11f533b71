#pragma once
// One step of a RunTimeSequence: begun by the sequence, finished when something calls the
// sequence's NextAction().
#include <cstdint>

namespace Module {

class IRunTime {
public:
    virtual ~IRunTime() = default;
    virtual bool isComplete() const = 0;
    // The 1-based position given when the step was added.
    virtual int32_t index() const = 0;
    virtual void SetIndex(int32_t index) = 0;
    virtual void BeginAction() = 0;
    virtual void Complete() = 0;
};

}  // namespace Module

#pragma once
// An engine operation that completes on its own (a scene or asset load): what a framework wait
// observes. Implemented by the loaders.
namespace engine {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    // True once the operation has finished (successfully or not).
    virtual bool isDone() const = 0;
};

}  // namespace engine

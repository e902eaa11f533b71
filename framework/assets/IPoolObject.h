#pragma once
// The contract of a component that wants to know its pool (ObjectPool.h has PoolObject, a base
// that implements it).
#include <memory>

#include "engine/core/SceneObject.h"

namespace Module {

class ObjectPool;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual engine::SceneObject* gameObject() const = 0;
    // The pool that handed this object out last (null before).
    virtual std::shared_ptr<ObjectPool> pool() const = 0;
    virtual void SetPool(std::shared_ptr<ObjectPool> pool) = 0;
    virtual void ReturnToPool() = 0;
    // Called after every hand-out, once the requester's callback ran.
    virtual void OnGetObjectFromPool() = 0;
};

}  // namespace Module

#pragma once
// The shared part of every agent role: diagnostics, time, form changes, life state and the
// lookup of the owner's controllers. The roles (ISkillObject, IBuffObject, ...) derive virtually
// from it, so one owner implements it once for all its controllers.
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/actor/ILogObject.h"
#include "framework/actor/ITransformBody.h"
#include "framework/actor/InitStation.h"
#include "framework/time/ITimeCtrl.h"

namespace Module {

class IAgentCtrl;

class IAgentObject : public virtual ILogObject, public virtual ITimeCtrl, public virtual ITransformBody {
public:
    // The life state.
    virtual InitStation initStation() const = 0;
    // True only while the agent is Normal and its scene object exists.
    virtual bool isAlive() const = 0;
    // The first controller of the owner whose class is exactly `type` (not a subclass), or null.
    virtual IAgentCtrl* GetAgentCtrlByType(std::type_index type) const = 0;

    // The owner's controller of class exactly T, or null (a base class of a controller gives null).
    template <class T>
    T* GetAgentCtrl() const {
        IAgentCtrl* found = GetAgentCtrlByType(std::type_index(typeid(T)));
        if (!found) return nullptr;
        if constexpr (requires { static_cast<T*>(found); }) {
            return static_cast<T*>(found);
        } else {
            return dynamic_cast<T*>(found);
        }
    }
};

}  // namespace Module

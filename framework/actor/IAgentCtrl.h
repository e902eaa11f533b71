#pragma once
// One controller of an agent (skills, buffs, animation, movement, sounds): built with its owner,
// driven only by it through the life-cycle operations, in this order of the owner's frame:
//   1. creation: controllers appended to the owner's list, then OnCreat on each in list order;
//   2. birth: owner Normal, OnTransform(level) on each, values reset, OnBorn on each
//      (a later reset to the born state calls OnBorn on every controller again);
//   3. every frame while the owner is Normal or PreDead: OnUpdate on each in list order;
//   4. death: OnAgentDead on each in list order.
// Pause, Continue and OnDestroy belong to the contract, but a controller works without them.
// AgentCtrlList.h keeps an owner's list and drives it in this order.
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>

#include "framework/actor/IAgentObject.h"

namespace Module {

class IAgentCtrl : public virtual IAgentObject {
public:
    // After the owner built all its controllers.
    virtual void OnCreat() = 0;
    // At every birth (and reset to the born state) of the owner.
    virtual void OnBorn() = 0;
    // Once per frame while the owner is Normal or PreDead.
    virtual void OnUpdate() = 0;
    // The owner pauses this controller.
    virtual void Pause() = 0;
    // The owner resumes this controller.
    virtual void Continue() = 0;
    // The owner died.
    virtual void OnAgentDead() = 0;
    // The owner is being destroyed.
    virtual void OnDestroy() = 0;
};

// The answer an owner gives to GetAgentCtrlByType: the first controller in `list` whose dynamic
// class is exactly `type`, or null.
template <class Ptr>
IAgentCtrl* FindAgentCtrl(std::span<const Ptr> list, std::type_index type) {
    for (const Ptr& ctrl : list)
        if (ctrl && std::type_index(typeid(*ctrl)) == type) return &*ctrl;
    return nullptr;
}

}  // namespace Module

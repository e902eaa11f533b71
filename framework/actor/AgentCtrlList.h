#pragma once
// An owner's controllers in one list, driven in list order by the operations of the contract
// (IAgentCtrl.h): OnCreat, OnTransform, OnBorn, OnUpdate, OnAgentDead (and Pause, Continue,
// OnDestroy for an owner that has them). It answers the owner's GetAgentCtrlByType. Every pass
// walks the list by index and re-reads its length, so a controller appended meanwhile is reached.
#include <cstdint>
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/actor/IAgentCtrl.h"

namespace Module {

class AgentCtrlList {
public:
    // Appends a controller; returns it.
    template <class T>
    T& Add(std::unique_ptr<T> ctrl) {
        T& ref = *ctrl;
        m_ctrls.push_back(std::move(ctrl));
        return ref;
    }

    void OnCreat() { Each([](IAgentCtrl& c) { c.OnCreat(); }); }
    void OnTransform(int32_t index) { Each([index](IAgentCtrl& c) { c.OnTransform(index); }); }
    void OnBorn() { Each([](IAgentCtrl& c) { c.OnBorn(); }); }
    void OnUpdate() { Each([](IAgentCtrl& c) { c.OnUpdate(); }); }
    void Pause() { Each([](IAgentCtrl& c) { c.Pause(); }); }
    void Continue() { Each([](IAgentCtrl& c) { c.Continue(); }); }
    void OnAgentDead() { Each([](IAgentCtrl& c) { c.OnAgentDead(); }); }
    void OnDestroy() { Each([](IAgentCtrl& c) { c.OnDestroy(); }); }

    // The first controller whose class is exactly `type`, or null.
    IAgentCtrl* Find(std::type_index type) const {
        return FindAgentCtrl(std::span<const std::unique_ptr<IAgentCtrl>>(m_ctrls), type);
    }

    bool Empty() const { return m_ctrls.empty(); }
    size_t Count() const { return m_ctrls.size(); }
    // Drops every controller (the owner's end).
    void Clear() { m_ctrls.clear(); }

private:
    template <class F>
    void Each(F f) {
        for (size_t i = 0; i < m_ctrls.size(); ++i) f(*m_ctrls[i]);
    }

    std::vector<std::unique_ptr<IAgentCtrl>> m_ctrls;
};

}  // namespace Module

#pragma once
// The plain step: BeginAction runs its action (when set); Complete marks it complete.
// RunTimeActionOf<T> also carries a read-only argument.
#include <cstdint>
#include <functional>
#include <utility>

#include "framework/time/IRunTime.h"

namespace Module {

class RunTimeAction : public IRunTime {
public:
    explicit RunTimeAction(std::function<void()> action = nullptr) : action(std::move(action)) {}

    bool isComplete() const override { return m_isComplete; }
    int32_t index() const override { return m_index; }
    void SetIndex(int32_t index) override { m_index = index; }
    void BeginAction() override {
        if (action) action();
    }
    void Complete() override { m_isComplete = true; }

    std::function<void()> action;

private:
    bool m_isComplete = false;
    int32_t m_index = 0;
};

template <class T>
class RunTimeActionOf : public RunTimeAction {
public:
    RunTimeActionOf(T args, std::function<void()> action) : RunTimeAction(std::move(action)), m_arg(std::move(args)) {}
    const T& arg() const { return m_arg; }

private:
    T m_arg;
};

}  // namespace Module

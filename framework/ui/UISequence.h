#pragma once
// UISequence: a chain of windows, each opened when the previous one has closed (or was hidden by
// a normal window opened over it): the chain listens to its current window's onSequenceComplete.
// Chains are shared objects (Create); a running chain is kept alive by that listener, and a chain
// made with an ID is registered under it until it ends.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Delegate.h"
#include "framework/ui/UIModel.h"

namespace Module {

class UIObject;

struct QueueAtrribute {
    std::string name;
    float delay = 0;
    UIArgs args;
    UITweenType tweenType = UITweenType::None;
    OpenFlag flag = OpenFlag::Inorder;
};

class UISequence : public std::enable_shared_from_this<UISequence> {
public:
    // A chain registered under ID; when one is already registered under it, logs
    // "已有{0}的UI队列" and the new chain stays unregistered.
    static std::shared_ptr<UISequence> Create(const std::string& ID);
    // A chain without ID.
    static std::shared_ptr<UISequence> Create();
    // The registered chain, or null.
    static std::shared_ptr<UISequence> GetSequence(const std::string& ID);
    // Forgets the registered chains (tests).
    static void Reset();

    void Add(const std::string& name, UITweenType tweenType, OpenFlag flag, const UIArgs& args = {});
    // Runs the chain as normal windows / as popups.
    void Open();
    void Popup();
    // Continuation handlers (on the current window's onSequenceComplete).
    void NextWin(UITweenType type);
    void NextPopupWin(UITweenType type);
    // Stops the chain and raises onComplete (which is then cleared, so a later Open does not
    // raise it again).
    void Interrupt();
    void OnComplete(Callback<> callBack) { onComplete.Add(std::move(callBack)); }

    int32_t count() const { return static_cast<int32_t>(winQueue.size()); }
    const std::optional<std::string>& ID() const { return m_id; }
    std::shared_ptr<UIObject> currentUI() const { return m_currentUI.lock(); }
    // 0 while running as normal windows, 1 as popups.
    int32_t type() const { return m_type; }

    std::deque<QueueAtrribute> winQueue;
    Delegate<> onComplete;

    UISequence() = default;

private:
    static std::map<std::string, std::shared_ptr<UISequence>, std::less<>>& mDic();
    void Run(int32_t kind);
    void Unregister();
    // Takes this chain's handler off the current window.
    void Detach();

    int32_t m_type = 0;
    std::optional<std::string> m_id;
    // Weak: the window's handler keeps the chain alive, so a strong hold here would be a cycle
    // that outlives both when the chain never completes.
    std::weak_ptr<UIObject> m_currentUI;
    CallbackKey m_handler;
};

}  // namespace Module

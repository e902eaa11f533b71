/*
 * Plays a queue of windows one at a time. Run takes the front entry, opens it through UIController
 * and hangs a handler on that window's onSequenceComplete; the handler leads through NextWin or
 * NextPopupWin back into Run until the queue is empty and onComplete is raised. A chain with an ID
 * is also held by a static map shared by the class, so it stays reachable until it ends, is
 * interrupted or the map is reset.
 */
#include "framework/ui/UISequence.h"

#include "framework/core/GameDebug.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"

namespace Module {

std::map<std::string, std::shared_ptr<UISequence>, std::less<>>& UISequence::mDic() {
    static std::map<std::string, std::shared_ptr<UISequence>, std::less<>> dic;
    return dic;
}

std::shared_ptr<UISequence> UISequence::Create(const std::string& ID) {
    auto chain = std::make_shared<UISequence>();
    chain->m_id = ID;
    if (mDic().count(ID) != 0) {
        GameDebug::LogErrorFormat("已有{0}的UI队列", ID);
    } else {
        mDic().emplace(ID, chain);
    }
    return chain;
}

std::shared_ptr<UISequence> UISequence::Create() { return std::make_shared<UISequence>(); }

std::shared_ptr<UISequence> UISequence::GetSequence(const std::string& ID) {
    auto it = mDic().find(ID);
    return it == mDic().end() ? nullptr : it->second;
}

void UISequence::Reset() { mDic().clear(); }

void UISequence::Add(const std::string& name, UITweenType tweenType, OpenFlag flag, const UIArgs& args) {
    winQueue.push_back(QueueAtrribute{name, 0, args, tweenType, flag});
}

// The pointer comparison matters because a chain whose ID was already taken still carries that ID:
// without it, the end of the second chain would drop the first one's entry.
void UISequence::Unregister() {
    if (!m_id) return;
    auto it = mDic().find(*m_id);
    if (it != mDic().end() && it->second.get() == this) mDic().erase(it);
}

void UISequence::Detach() {
    if (const std::shared_ptr<UIObject> current = m_currentUI.lock(); current && m_handler)
        current->onSequenceComplete.Remove(m_handler);
    m_handler = CallbackKey();
}

void UISequence::Run(int32_t kind) {
    m_type = kind;
    auto keep = shared_from_this();  // the chain may be unregistered below
    if (winQueue.empty()) {
        Detach();
        onComplete.Invoke();
        onComplete.Clear();
        Unregister();
        return;
    }
    QueueAtrribute next = std::move(winQueue.front());
    winQueue.pop_front();
    UIController& ui = UIController::Instance();
    // The old handler goes before the next window opens, since opening over the current window can
    // hide it and raise onSequenceComplete, which would advance the chain twice.
    Detach();
    const std::shared_ptr<UIObject> current =
        kind == 0 ? ui.Open(next.name, next.tweenType, next.flag, next.args) : ui.Popup(next.name, next.tweenType, next.flag, next.args);
    m_currentUI = current;
    // The handler keeps the chain alive while it runs.
    m_handler = current->onSequenceComplete.Add([keep, kind](UITweenType t) {
        if (kind == 0) {
            keep->NextWin(t);
        } else {
            keep->NextPopupWin(t);
        }
    });
}

void UISequence::Open() { Run(0); }

void UISequence::Popup() { Run(1); }

void UISequence::NextWin(UITweenType) {
    Detach();
    Open();
}

void UISequence::NextPopupWin(UITweenType) {
    Detach();
    Popup();
}

void UISequence::Interrupt() {
    auto keep = shared_from_this();
    winQueue.clear();
    // Unregisters before raising onComplete, unlike Run, so a listener here can already create a
    // new chain under the same ID.
    Unregister();
    if (m_type == 0 || m_type == 1) Detach();
    onComplete.Invoke();
    onComplete.Clear();
}

}  // namespace Module

// The window manager's open and close steps of a record (UIController::Update starts them).
#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Voter.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/time/RunTimeAction.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"
#include "framework/ui/UIViewBase.h"

namespace Module {
namespace {

// A counter of `count` whose completion advances the sequence (when it still exists).
std::shared_ptr<Voter> Advancing(int32_t count, std::weak_ptr<RunTimeSequence> sequence) {
    // Callbacks share ownership of the voter, so it lives until the last of them is dropped. They
    // hold the sequence only weakly: an animation ending after the sequence is gone advances
    // nothing.
    auto voter = std::make_shared<Voter>(count);
    voter->OnComplete([sequence] {
        if (auto s = sequence.lock()) s->NextAction();
    });
    return voter;
}

}  // namespace

// Input is frozen before the sequence exists and released only after the callback returns, so
// whatever the callback does still runs under the freeze. The name is copied because the
// completion handler does not hold the record.
std::shared_ptr<RunTimeSequence> UIObject::BeginTransition(std::function<void()> callback) {
    UICommpont::FreezeUI(m_winName);
    m_sequence = std::make_shared<RunTimeSequence>();
    m_sequence->OnComplete([callback = std::move(callback), name = m_winName] {
        if (callback) callback();
        UICommpont::UnFreezeUI(name);
    });
    return m_sequence;
}

void UIObject::Open(UITweenType tweenType, OpenFlag flag, bool isPopup, const UIArgs& args, std::function<void()> callback) {
    UIController& ui = UIController::Instance();
    auto self = shared_from_this();
    // Read before SortStack reorders the list, so it stays the window that was on top when this
    // open began.
    const UIObjectPtr lastUI = ui.currentUI();

    // The windows to hide, top first, and the direction.
    std::vector<UIObjectPtr> hide;
    UIOpenDirection direction = UIOpenDirection::Forward;
    const auto& stack = ui.winList();
    if (flag == OpenFlag::Insertion) {
        // Walks down from the top and collects what lies above this window. With the list A, B, C
        // (C on top), opening A gives hide = C, B and Backward; opening an unlisted D collects all
        // three and stays Forward. Testing i before the decrement ends the loop at index 0 without
        // wrapping the unsigned counter.
        for (size_t i = stack.size(); i-- > 0;) {
            if (stack[i] == self) {
                direction = UIOpenDirection::Backward;
                break;
            }
            hide.push_back(stack[i]);
        }
    } else if (flag == OpenFlag::Inorder && lastUI) {
        hide.push_back(lastUI);
    }

    // Already on top: only the model and a refresh.
    if (self == lastUI) {
        // A top window whose view is gone falls through to the full open below, which loads it
        // again.
        if (UIViewBase* view = viewBase()) {
            if (view->model) {
                UIModel& m = *view->model;
                m.tweenType = tweenType;
                m.flag = flag;
                m.isPopup = isPopup;
                m.args = args;
                ++m.visitCount;
                m.direction = UIOpenDirection::Stay;
            }
            // The null lastUI leaves the one already in the model. This path returns before
            // BeginTransition, so no input is frozen and no animation starts.
            Refresh(nullptr, view, args);
            return;
        }
    }

    // A real copy, since `stack` refers to the live list that the next line changes; a failed load
    // puts this copy back.
    const std::vector<UIObjectPtr> before = stack;
    ui.SortStack(self, flag);
    // Begun before Load, so input stays blocked while the view is loading too.
    auto sequence = BeginTransition(callback);
    const std::string name = m_winName;
    std::weak_ptr<RunTimeSequence> weakSequence = sequence;
    std::weak_ptr<UIObject> weak = self;

    Load(m_winName, isPopup,
         [weak, weakSequence, before, hide, lastUI, tweenType, flag, isPopup, args, direction, callback, name](bool loaded) {
             auto record = weak.lock();
             auto sequence = weakSequence.lock();
             UIViewBase* view = record && loaded ? record->viewBase() : nullptr;
             // Also taken when the record or its sequence has gone during the load. The sequence
             // can then no longer finish the open, so this branch unfreezes the input and calls
             // back itself.
             if (!view || !sequence) {
                 // The view could not be loaded: the open ends with nothing shown.
                 GameDebug::LogError("UIController.Open: the view of " + name + " could not be loaded");
                 if (record && UIController::HasInstance()) UIController::Instance().stack() = before;
                 if (sequence) sequence->Clear();
                 UICommpont::UnFreezeUI(name);
                 if (callback) callback();
                 return;
             }
             // The model is filled before OnOpenStart and the event, so both already see the
             // arguments and direction of this open.
             if (!view->model) view->model = std::make_shared<UIModel>();
             view->model->RefreshModel(true, tweenType, flag, isPopup, args, direction);
             engine::Guarded("UIViewBase.OnOpenStart", [&] { view->OnOpenStart(); });
             engine::Guarded("UIController.Open", [&] { EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, name); });
             // A popup leaves the windows beneath it showing. The action captures the sequence
             // weakly because the sequence stores the action; a strong capture would be a cycle.
             if (!isPopup && !hide.empty()) {
                 sequence->Add(std::make_shared<RunTimeAction>([weak, weakSequence, hide, tweenType] {
                     if (auto r = weak.lock()) r->HideStep(weakSequence, hide, tweenType);
                 }));
             }
             // Two votes: one from the transition, one from the view's enter animation. JustOpen
             // reports its start as well, so only `true` counts; otherwise the start and the end
             // would use up both votes.
             auto shown = Advancing(2, weakSequence);
             record->uiTweener = record->JustOpen(tweenType, [shown](bool completed) {
                 if (completed) shown->Add();
             });
             // The open's own view, also when a ClearStack during the load changed the top.
             engine::Guarded("UIViewBase.EnterAnimator", [&] { view->EnterAnimator([shown] { shown->Add(); }); });
             record->Refresh(lastUI, view, args);
             // Comes after the view has been refreshed and its own animations started, so the
             // windows underneath begin to hide only then.
             sequence->NextAction();
         });
}

void UIObject::HideStep(std::weak_ptr<RunTimeSequence> sequence, std::vector<UIObjectPtr> hide, UITweenType tweenType) {
    // Two votes per window, one from the exit animation and one from the transition: hiding three
    // windows needs six. Open adds this step only for a non-empty list, so the count is at least
    // two.
    auto hidden = Advancing(static_cast<int32_t>(hide.size() * 2), std::move(sequence));
    const UITweenType inverse = UIModel::Invert(tweenType);
    for (const UIObjectPtr& window : hide) {
        UIViewBase* view = window->viewBase();
        if (!view) {
            // A window without a view has nothing to animate, so both its votes are given at once;
            // without them the count would never be reached.
            hidden->Add(2);
            continue;
        }
        engine::Guarded("UIViewBase.ExitAnimator", [&] { view->ExitAnimator([hidden] { hidden->Add(); }); });
        window->uiTweener = window->JustClose(inverse, [hidden](bool completed) {
            if (!completed) hidden->Add();
        });
    }
}

void UIObject::Close(UITweenType tweenType, std::function<void()> callback) {
    UIController& ui = UIController::Instance();
    if (ui.winList().empty()) {
        GameDebug::LogError("当前页面为空,无法关闭当前界面");
        if (callback) callback();
        return;
    }
    auto sequence = BeginTransition(callback);
    const std::string name = m_winName;
    std::weak_ptr<RunTimeSequence> weakSequence = sequence;
    std::weak_ptr<UIObject> weak = shared_from_this();
    // Only queued here; the NextAction at the end of Close starts it. The weak record keeps the
    // action from prolonging the record's life.
    sequence->Add(std::make_shared<RunTimeAction>([weak, weakSequence, tweenType] {
        auto self = weak.lock();
        if (!self) return;
        auto closed = Advancing(2, weakSequence);
        UIViewBase* view = self->viewBase();
        if (view) {
            engine::Guarded("UIViewBase.ExitAnimator", [&] { view->ExitAnimator([closed] { closed->Add(); }); });
            self->uiTweener = self->JustClose(tweenType, [closed](bool completed) {
                if (completed) closed->Add();
            });
        } else {
            // The view is gone: the events only; the close counts as finished below.
            self->JustClose(tweenType, nullptr);
        }
        UIController& ui = UIController::Instance();
        // Noted before the erase, so the window uncovered below is told which one was on top
        // before it.
        const UIObjectPtr noted = ui.currentUI();
        auto& stack = ui.stack();
        // Searches from the top and stops at the first match, so one entry at most is removed,
        // wherever it stands in the list.
        for (size_t i = stack.size(); i-- > 0;) {
            if (stack[i] == self) {
                stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        // Runs while the closing animation may still be playing; the uncovered window does not
        // wait for it.
        if (!stack.empty()) stack.back()->RefreshSelf(noted);
        // Both votes are given last, because they may end the transition at once, and by then the
        // list and the window below must be up to date.
        if (!view) closed->Add(2);
    }));
    sequence->NextAction();
}

}  // namespace Module

/*
 * Gives a screen view its set-up, back behaviour and part animations. Init makes the model before
 * the hook and the listeners run, OnExit chooses between closing a popup and reopening the window
 * underneath, and EnterAnimator and ExitAnimator share PlayParts, differing only in direction. The
 * message box answer is a function-local static, so one answer serves every view.
 */
#include "framework/ui/UIViewBase.h"

#include <exception>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ConstKey.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIObject.h"

namespace Module {
namespace {

UIViewBase::MessageBoxBack& MessageBox() {
    static UIViewBase::MessageBoxBack answer;
    return answer;
}

}  // namespace

void UIViewBase::SetMessageBoxBack(MessageBoxBack answer) { MessageBox() = std::move(answer); }

UIViewBase::UIViewBase() : tweenCurve({engine::Keyframe(0, 0, 0, 0), engine::Keyframe(1, 1, 0, 0)}) {}

void UIViewBase::Init(const std::string& name) {
    winName = name;
    model = std::make_shared<UIModel>();
    OnChildStart();
    OnWinInitComplete.Invoke();
}

void UIViewBase::OnExit(const UIArgs& args) {
    UIController& ui = UIController::Instance();
    const auto& stack = ui.winList();
    if (stack.size() <= 1) return;
    if (const MessageBoxBack& box = MessageBox(); box && box()) return;
    // A stack of 2 gives index 0, the window below the top one. The shared_ptr is copied so that
    // the record stays alive while Close or Open changes the stack.
    const std::shared_ptr<UIObject> under = stack[stack.size() - 2];
    UIViewBase* underView = under->viewBase();
    if (model && model->isPopup) {
        if (underView && underView->model) underView->model->direction = UIOpenDirection::Backward;
        ui.Close(winName, model->tweenType);
        return;
    }
    UIArgs a = args;
    // With no arguments passed in, the return falls back on those kept in the model of the window
    // underneath.
    if (a.empty() && underView && underView->model) a = underView->model->args;
    ui.Open(under->winName(), UIModel::Invert(model ? model->tweenType : UITweenType::None), OpenFlag::Insertion, a);
}

void UIViewBase::PlayParts(bool forward, const std::function<void()>& finish) {
    // An exception is held back until finish has run, since a caller waiting on finish would
    // otherwise not be told that the step is over.
    std::exception_ptr failure;
    try {
        // The gathered list is kept between calls, so parts added later are missed unless
        // dynamicGetChildAnimation is set; a list that came out empty is gathered again on the
        // next call.
        if (m_partTweens.empty() || dynamicGetChildAnimation) {
            m_partTweens.clear();
            for (UIPartTween* part : gameObject()->GetComponentsInChildren<UIPartTween>()) m_partTweens.emplace_back(part);
        }
        for (const engine::Ref<UIPartTween>& ref : m_partTweens) {
            UIPartTween* part = ref.Get();
            if (!part || part->loops == -1) continue;
            if (forward) {
                part->Restart();
            } else {
                part->PlayBackwards();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (finish) finish();
    if (failure) std::rethrow_exception(failure);
}

void UIViewBase::EnterAnimator(std::function<void()> finish) { PlayParts(true, finish); }

void UIViewBase::ExitAnimator(std::function<void()> finish) { PlayParts(false, finish); }

std::string UIViewBase::PartPath(const std::string& name) const {
    return std::string(ConstKey::GetFolder(AssetFolderType::UI)) + "/" + winName + "/" + name + ".prefab";
}

void UIViewBase::ReloadUI(std::function<void()> callback) {
    if (uiConfig) uiConfig->ReloadUI(std::move(callback));
}

void UIViewBase::Update() {
    if (model) model->UpdateModel();
#ifndef NDEBUG
    if (engine::Input::GetKeyDown(engine::KeyCode::Minus) && uiConfig) uiConfig->ReloadUI(nullptr);
#endif
}

}  // namespace Module

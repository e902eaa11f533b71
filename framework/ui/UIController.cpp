/*
 * Runs window transitions one at a time from two request queues. A request only appends an entry
 * and hands back its record; Update later takes one entry, sets isBusy and passes EndTransition as
 * the callback that clears the flag for the next one. m_winPool is the stack with its top at the
 * back, while m_windows holds a record for each name asked for, so a record stays known after it
 * leaves the stack. The static conversions share none of this state and only map points between
 * world, canvas and element space.
 */
#include "framework/ui/UIController.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIMask.h"
#include "framework/ui/UIViewBase.h"

namespace Module {

// A freeze blocks the back key without changing the stored permission, which therefore applies
// again as soon as the freeze list is empty.
bool UIController::canPhysiceback() const { return _canPhysiceBack && !UICommpont::isFreezed(); }

UIObjectPtr UIController::Get(const std::string& win) {
    auto it = m_windows.find(win);
    if (it != m_windows.end()) return it->second;
    auto record = std::make_shared<UIObject>(win);
    m_windows.emplace(win, record);
    return record;
}

// The record is made here, before anything opens, so the caller can use it at once. Requests are
// not merged: asking twice for one name queues two entries that share a record.
UIObjectPtr UIController::Queue(const std::string& win, UITweenType tweenType, OpenFlag flag, bool isPopup, const UIArgs& args) {
    UIObjectPtr record = Get(win);
    m_readyOpenWindow.push_back(OpenInfo{record, tweenType, flag, isPopup, args});
    return record;
}

UIObjectPtr UIController::Open(const std::string& win, UITweenType tweenType, const UIArgs& args) {
    return Queue(win, tweenType, OpenFlag::Inorder, false, args);
}
UIObjectPtr UIController::Open(const std::string& win, UITweenType tweenType, OpenFlag flag, const UIArgs& args) {
    return Queue(win, tweenType, flag, false, args);
}
UIObjectPtr UIController::Popup(const std::string& win, UITweenType tweenType, const UIArgs& args) {
    return Queue(win, tweenType, OpenFlag::Inorder, true, args);
}
UIObjectPtr UIController::Popup(const std::string& win, UITweenType tweenType, OpenFlag flag, const UIArgs& args) {
    return Queue(win, tweenType, flag, true, args);
}

// Searches the stack only, so a window whose first open is still queued is not found. The record
// stays on the stack until the queued close runs.
UIObjectPtr UIController::Close(const std::string& win, UITweenType tweenType) {
    for (const UIObjectPtr& record : m_winPool) {
        if (record->winName() != win) continue;
        m_readyCloseWin.push_back(CloseInfo{record, tweenType});
        return record;
    }
    return nullptr;
}

void UIController::Update() {
    // With one close and one open queued, the close starts in this call and the open waits for a
    // later Update after EndTransition. While busy, control falls through to the second check,
    // which returns.
    if (!m_readyCloseWin.empty() && !isBusy) {
        CloseInfo info = std::move(m_readyCloseWin.front());
        m_readyCloseWin.pop_front();
        // Set before Close is called: a transition that ends inside the call clears the flag, and
        // setting it afterwards would leave the manager busy for good.
        isBusy = true;
        info.ui->Close(info.tween, &UIController::EndTransition);
        return;
    }
    if (m_readyOpenWindow.empty() || isBusy) return;
    OpenInfo info = std::move(m_readyOpenWindow.front());
    m_readyOpenWindow.pop_front();
    isBusy = true;
    // An open of the window on top only refreshes it: the manager is free again at once.
    if (info.ui == currentUI() && info.ui->viewBase()) isBusy = false;
    info.ui->Open(info.tween, info.flag, info.isPopup, info.args, &UIController::EndTransition);
}

// A transition's end; a record may outlive the manager it ran under (its view holds it).
void UIController::EndTransition() {
    if (HasInstance()) Instance().isBusy = false;
}

// Queues nothing itself; what leaving means is left to the view's OnExit.
void UIController::Back() {
    UIObjectPtr top = currentUI();
    if (!top) return;
    if (UIViewBase* view = top->viewBase()) view->OnExit({});
}

void UIController::ClearStack(bool destroyThem, bool ContainCurrent) {
    if (ContainCurrent) {
        // Loops over a copy, so a Destroy that changes the stack cannot invalidate the iteration.
        if (destroyThem)
            for (const UIObjectPtr& record : std::vector<UIObjectPtr>(m_winPool)) record->Destroy();
        m_winPool.clear();
    } else if (m_winPool.size() > 1) {
        // Visits the entries below the top, downwards, so an erase never shifts one still to be
        // visited. With four entries i runs 2, 1, 0, and the old top ends at index 0.
        for (size_t i = m_winPool.size() - 1; i-- > 0;) {
            if (destroyThem) m_winPool[i]->Destroy();
            m_winPool.erase(m_winPool.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!destroyThem) return;
    // This second pass reaches records that are not on the stack. Those destroyed above are
    // destroyed again here, so Destroy must tolerate repeated calls. A null top matches no record,
    // so nothing is spared when ContainCurrent is set.
    const UIObjectPtr top = ContainCurrent ? nullptr : currentUI();
    for (const auto& [name, record] : m_windows)
        if (record != top) record->Destroy();
}

// On a stack A, B, C, Insertion of B drops C and leaves A, B; Insertion of an unknown D empties
// the stack and leaves D alone. Inorder does not look for duplicates, so A, B plus A becomes A, B,
// A. Only the order changes here; the views of dropped records are not touched.
void UIController::SortStack(const UIObjectPtr& uiObject, OpenFlag flag) {
    if (flag == OpenFlag::Inorder) {
        m_winPool.push_back(uiObject);
    } else if (flag == OpenFlag::Insertion) {
        while (!m_winPool.empty() && m_winPool.back() != uiObject) m_winPool.pop_back();
        if (m_winPool.empty()) m_winPool.push_back(uiObject);
    }
}

// The mask is moved second, so it ends up after the window's view if both share a parent.
void UIController::SortUI() {
    if (UIObjectPtr top = currentUI())
        if (engine::SceneObject* o = top->gameObject()) o->transform()->SetAsLastSibling();
    if (UIMask* mask = UICommpont::Mask()) mask->transform()->SetAsLastSibling();
}

namespace {

// The main canvas's rectangle and the camera it is seen through (null for an overlay).
engine::RectTransform* CanvasRect(engine::Camera*& eventCamera) {
    engine::Canvas* canvas = UICommpont::UICanvas();
    if (!canvas) return nullptr;
    eventCamera = canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.Get();
    return engine::RectTransform::Of(canvas->gameObject());
}

}  // namespace

// Goes through screen space with two cameras that may differ: `camera` projects the world point,
// then the canvas's own event camera maps the pixel into the canvas rectangle.
engine::Vector2 UIController::Convert3DToUI(engine::Camera* camera, engine::Vector3 pos) {
    engine::Vector2 local;
    if (!camera) return local;
    const engine::Vector3 screen = camera->WorldToScreenPoint(pos);
    engine::Camera* eventCamera = nullptr;
    engine::RectTransform* rect = CanvasRect(eventCamera);
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, eventCamera, local))
        return {};
    return local;
}

// Same path as Convert3DToUI, but the result is in world units on the canvas plane, with z
// dropped.
engine::Vector2 UIController::Convert3DToUIWorld(engine::Camera* camera, engine::Vector3 pos) {
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(pos);
    engine::Camera* eventCamera = nullptr;
    engine::RectTransform* rect = CanvasRect(eventCamera);
    engine::Vector3 world;
    if (!rect || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {screen.x, screen.y}, eventCamera, world))
        return {};
    return {world.x, world.y};
}

// Maps the pivot position through the screen, then adds the step from pivot to centre. A width of
// 200 with pivot x 0 adds 100; a pivot of 0.5 adds nothing. The step is in the element's own
// units, without scaling. If the mapping fails, only this step is returned.
engine::Vector2 UIController::ConverUI2NewParent(engine::RectTransform* newParent, engine::RectTransform* ui, engine::Camera* camera) {
    if (!newParent || !ui) return {};
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, ui->transform()->position());
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(newParent, screen, camera, local)) local = {};
    const engine::Rect r = ui->rect();
    const engine::Vector2 pivot = ui->pivot();
    return {local.x + r.width * (0.5f - pivot.x), local.y + r.height * (0.5f - pivot.y)};
}

void UIController::Dispose() {
    // Tweens are only killed while a world exists; the sequences are released either way.
    const bool world = engine::World::Current() != nullptr;
    for (const auto& [name, record] : m_windows) {
        record->m_sequence.reset();
        if (world) engine::Tweens::KillById(record->tweenId(), false);
    }
    // Comes last because the loop above still needs this object's record map.
    Singleton<UIController>::Dispose();
}

}  // namespace Module

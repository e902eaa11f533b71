/*
 * Finds the fixed objects of the UI below the root object named UIRoot and keeps the input freeze.
 * Lookups through Cached search a path once and keep the object's id in a slot; creatPoint3D
 * searches each time. FreezeUI and UnFreezeUI add and remove keys in one shared list, and the mask
 * goes up with a key and is lifted when the list runs empty. All of this state lives in the one
 * FreezeState that S() returns and Reset replaces.
 */
#include "framework/ui/UICommpont.h"

#include <algorithm>
#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ExtendUtil.h"
#include "framework/time/Async.h"
#include "framework/ui/UIMask.h"

namespace Module {
namespace {

// Each slot belongs to one accessor and one type, which the static_cast in Cached relies on.
// SlotCount stays last, as it sizes the cache.
enum Slot : size_t { Root, Canvas, Scaler, Canvas3D, Camera2D, MaskSlot, Windows, Top, TopMenu, MenuBar, L, R, U, D, SlotCount };

struct FreezeState {
    std::vector<FreezeKey> list;
    IFreezeMask* mask = nullptr;
    std::array<engine::ObjectId, SlotCount> cache{};
};

FreezeState& S() {
    static FreezeState state;
    return state;
}

engine::Transform* FindRoot() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    auto scan = [](engine::Scene* scene) -> engine::Transform* {
        if (!scene) return nullptr;
        for (engine::SceneObject* o : scene->GetRootGameObjects())
            if (!o->IsDestroyed() && o->name() == "UIRoot") return o->transform();
        return nullptr;
    };
    // Scenes are searched in index order before the keep-alive scene, so a UIRoot present in both
    // is taken from the indexed scene.
    for (int32_t i = 0; i < world->sceneCount(); ++i)
        if (engine::Transform* t = scan(world->GetSceneAt(i))) return t;
    return scan(world->keepAliveScene());
}

// The cached object of a slot, or the one `find` gives (then cached).
template <class T, class F>
T* Cached(Slot slot, F find) {
    // The reference stays valid while find() runs: that may fill the Root slot through UIRoot(),
    // but the array does not move.
    engine::ObjectId& id = S().cache[slot];
    if (id != 0) {
        // An id is kept instead of a pointer, so an object that no longer resolves is searched for
        // again. A failed search stores 0 and is also repeated on the next call.
        if (engine::Object* o = engine::Object::Resolve(id)) return static_cast<T*>(o);
    }
    T* found = find();
    id = found ? found->Id() : 0;
    return found;
}

engine::Transform* BelowRoot(std::string_view path) {
    engine::Transform* root = UICommpont::UIRoot();
    return root ? root->Find(path) : nullptr;
}

template <class C>
C* ComponentBelowRoot(std::string_view path) {
    engine::Transform* t = BelowRoot(path);
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
}

// The key is taken by value because the coroutine outlives the caller's argument.
engine::Routine DelayedUnfreeze(FreezeKey key, float time) {
    co_await Async::WaitforSecondsRealTime(time);
    UICommpont::UnFreezeUI(key);
}

}  // namespace

engine::Transform* UICommpont::UIRoot() { return Cached<engine::Transform>(Root, &FindRoot); }
engine::Canvas* UICommpont::UICanvas() {
    return Cached<engine::Canvas>(Canvas, [] { return ComponentBelowRoot<engine::Canvas>("Canvas"); });
}
engine::CanvasScaler* UICommpont::UICanvasScaler() {
    return Cached<engine::CanvasScaler>(Scaler, [] { return ComponentBelowRoot<engine::CanvasScaler>("Canvas"); });
}
engine::Canvas* UICommpont::UICanvas3D() {
    return Cached<engine::Canvas>(Canvas3D, [] { return ComponentBelowRoot<engine::Canvas>("3DCanvas"); });
}
engine::Camera* UICommpont::camera2D() {
    return Cached<engine::Camera>(Camera2D, [] { return ComponentBelowRoot<engine::Camera>("Camera/2D"); });
}
engine::Transform* UICommpont::creatPoint3D() { return BelowRoot("3DParent/prefab"); }
UIMask* UICommpont::Mask() {
    return Cached<UIMask>(MaskSlot, [] { return ComponentBelowRoot<UIMask>("Canvas/Mask"); });
}
engine::Transform* UICommpont::winParent() {
    return Cached<engine::Transform>(Windows, [] { return BelowRoot("Canvas/Windows"); });
}
engine::Transform* UICommpont::topParent() {
    return Cached<engine::Transform>(Top, [] { return BelowRoot("Canvas/TopWindow"); });
}
engine::Transform* UICommpont::TopMenu() {
    // Slot:: is needed: inside this method plain TopMenu names the method itself.
    return Cached<engine::Transform>(Slot::TopMenu, [] { return BelowRoot("Canvas/TopWindow/TopMenu"); });
}
engine::Transform* UICommpont::MenuBar() {
    return Cached<engine::Transform>(Slot::MenuBar, [] { return BelowRoot("Canvas/TopWindow/MenuBar"); });
}
engine::Transform* UICommpont::Left() {
    return Cached<engine::Transform>(L, [] { return BelowRoot("Canvas/PrefabUI/WinPos/Left"); });
}
engine::Transform* UICommpont::Right() {
    return Cached<engine::Transform>(R, [] { return BelowRoot("Canvas/PrefabUI/WinPos/Right"); });
}
engine::Transform* UICommpont::Up() {
    return Cached<engine::Transform>(U, [] { return BelowRoot("Canvas/PrefabUI/WinPos/Up"); });
}
engine::Transform* UICommpont::Down() {
    return Cached<engine::Transform>(D, [] { return BelowRoot("Canvas/PrefabUI/WinPos/Down"); });
}
PopupWin* UICommpont::popup() { return nullptr; }

IFreezeMask* UICommpont::CurrentMask(bool& report) {
    report = false;
    // A mask given to SetMask wins over the one in the scene. It is a plain pointer used
    // unchecked, so its owner must call SetMask(nullptr) before destroying it.
    if (S().mask) return S().mask;
    if (UIMask* mask = Mask()) return mask;
    report = UIRoot() != nullptr;
    return nullptr;
}

void UICommpont::LiftMask() {
    bool report = false;
    if (IFreezeMask* m = CurrentMask(report)) {
        // Both steps are undone whatever FreezeUI was asked for, as the list does not record which
        // key wanted ShowMask.
        m->SetMaskActive(false);
        m->HideMask();
    } else if (report) {
        ExtendUtil::OnActive(static_cast<engine::SceneObject*>(nullptr), false);
    }
}

bool UICommpont::isFreezed() { return !S().list.empty(); }

void UICommpont::FreezeUI(const FreezeKey& key, bool mask) {
    // Equal keys are kept: after freezing A, A and B, one unfreeze of A leaves A and B, and the
    // mask stays until both are gone.
    S().list.push_back(key);
    bool report = false;
    if (IFreezeMask* m = CurrentMask(report)) {
        m->SetMaskActive(true);
        if (mask) m->ShowMask();
    } else if (report) {
        ExtendUtil::OnActive(static_cast<engine::SceneObject*>(nullptr), true);
    }
}

void UICommpont::UnFreezeUI(const FreezeKey& key) {
    auto& list = S().list;
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return;
    list.erase(it);
    if (list.empty()) LiftMask();
}

void UICommpont::UnFreezeUI(const FreezeKey& key, float time) { DelayedUnfreeze(key, time); }

void UICommpont::UnFreezeUIAll() {
    LiftMask();
    S().list.clear();
}

// Unlike UnFreezeUIAll, this leaves the mask as it is.
void UICommpont::ClearList() { S().list.clear(); }

const std::vector<FreezeKey>& UICommpont::GetFreezeList() { return S().list; }

void UICommpont::SetMask(IFreezeMask* mask) { S().mask = mask; }

void UICommpont::Reset() { S() = FreezeState{}; }

}  // namespace Module

#pragma once
// UIToggleGroup: the radio group of UIToggles, with a current toggle, change notifications that
// carry the toggle, members created from an asset, sorting and selection by index.
//
// - currentToggle is the last member whose change the group was told about, whatever its value;
//   while none was, and startSetDefault is set, the first member (null when it is no UIToggle,
//   or when there are no members).
// - A switch from A to B reports (A, false) then (B, true) to the group's listeners.
// - The toolkit's default selection (the first member on when none is and switching off is not
//   allowed) is applied at start only with startSetDefault.
// - ReturnToPool frees the pool entry, detaches every member, then drops the listeners.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/ButtonConfig.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Voter.h"
#include "framework/ui/BoundCallback.h"
#include "framework/ui/UIToggle.h"

namespace Module {

class UIToggleGroup : public PoolObject<engine::ToggleGroup> {
public:
    bool startSetDefault = true;
    Delegate<UIToggle*, bool> onToggleChange;

    UIToggle* currentToggle();
    int32_t currentIndex();
    // Position in the member list, -1 when absent.
    int32_t GetToggleIndex(const engine::Toggle* toggle) const;

    // Called by the member toggles on each change: the toggle becomes current, then the listeners.
    virtual void OnToggleChanged(UIToggle* uiToggle, bool isOn);

    CallbackKey AddListener(Callback<UIToggle*, bool> callback) { return onToggleChange.Add(std::move(callback)); }
    // The listener receives the toggle, the value, then the bound arguments.
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 2)
    void AddListener(F callback, A... args) {
        onToggleChange.Add(BindTail<UIToggle*, bool>(std::move(callback), std::move(args)...));
    }

    // Switches the member on (the others switch off and report as usual); then the other members
    // are switched off once more, reported when sendCallback, else silently; during that step the
    // member's flag is replaced by `flag`.
    void NotifyToggleOn(UIToggle* toggle, bool sendCallback, UIButtonFlag flag);
    // The same for the member at index, after showing its onGo / hiding its offGo and the reverse
    // for the others; an index outside the member list does nothing.
    void NotifyToggleOn(int32_t index, bool sendCallback, UIButtonFlag flag);

    // Sorts the member list by comparison (negative: a before b; a member that is no T is passed
    // as null); an unstable sort. With sortTransform, member i moves to sibling position i.
    template <class T>
    void SortToggles(std::function<int32_t(T*, T*)> comparison, bool sortTransform) {
        std::vector<engine::Toggle*>& members = toggles();
        std::sort(members.begin(), members.end(), [&](engine::Toggle* a, engine::Toggle* b) {
            return comparison(dynamic_cast<T*>(a), dynamic_cast<T*>(b)) < 0;
        });
        if (!sortTransform) return;
        for (size_t i = 0; i < members.size(); ++i) members[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
    }

    // Creates `count` members from the pool of the asset at `path` under `parent`; each joins
    // this group when it arrives; callback (when given) gets the created toggles once all have
    // arrived (at once, with none, for a count of 0). With byOrder each request waits for the
    // previous instance (the lists are in creation order), else all are requested at once (in
    // order of arrival). An instance without a T is logged, counted and left out of the list.
    template <class T>
    void CreatToggle(const std::string& path, engine::Transform* parent, int32_t count,
                     std::function<void(const std::vector<T*>&)> callback, bool byOrder) {
        auto list = std::make_shared<std::vector<T*>>();
        auto voter = std::make_shared<Voter>(count > 0 ? count : 0, Callback<>([list, callback] {
            if (callback) callback(*list);
        }));
        if (count <= 0) return;
        auto arrived = [self = engine::Ref<UIToggleGroup>(this), list, voter](T* t) {
            if (!t) {
                GameDebug::LogError("UIToggleGroup.CreatToggle: an instance without its toggle");
            } else {
                if (UIToggleGroup* g = self.Get()) t->SetGroup(g);
                list->push_back(t);
            }
            voter->Add();
        };
        if (!byOrder) {
            for (int32_t i = 0; i < count; ++i) AssetLoad::LoadGameObject<T>(path, parent, std::function<void(T*)>(arrived));
            return;
        }
        StartRoutine(CreateInOrder<T>(path, engine::Ref<engine::Transform>(parent), count, std::function<void(T*)>(arrived)));
    }

    void ReturnToPool() override;
    void OnGetObjectFromPool() override {}

protected:
    void Start() override;

private:
    template <class T>
    static engine::Routine CreateInOrder(std::string path, engine::Ref<engine::Transform> parent, int32_t count,
                                         std::function<void(T*)> arrived) {
        // One flag for every request, polled once per frame.
        const auto done = std::make_shared<bool>(false);
        const std::function<void(T*)> onArrival = [arrived, done](T* t) {
            *done = true;
            arrived(t);
        };
        for (int32_t i = 0; i < count; ++i) {
            *done = false;
            AssetLoad::LoadGameObject<T>(path, parent.Get(), onArrival);
            while (!*done) co_await engine::NextFrame();
        }
    }

    engine::Ref<UIToggle> _currToggle;
};

}  // namespace Module

#include "framework/actor/PredicateCallback.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace Module {

struct PredicateCallback::Registry {
    std::vector<std::shared_ptr<PredicateCallback>> list;
    // The serial of the running poll (0: none), and whether the entry being examined was listed
    // during it.
    uint64_t pass = 0;
    uint64_t lastPass = 0;
    bool visitingLate = false;

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};

const std::shared_ptr<PredicateCallback>* PredicateCallback::Find(ObjectKey id) {
    for (const auto& entry : Registry::Get().list)
        if (entry->_id == id) return &entry;
    return nullptr;
}

void PredicateCallback::OnCreat(ObjectKey id, Condition condition, Action callback, bool autoRemove) {
    _id = id;
    _predicateJudge = std::move(condition);
    _callback = std::move(callback);
    _autoRemove = autoRemove;
    Registry& registry = Registry::Get();
    m_listedInPass = registry.pass;
    m_waits = registry.pass != 0 && registry.visitingLate;
    registry.list.push_back(shared_from_this());
}

bool PredicateCallback::PredicateJudge() { return !_predicateJudge || _predicateJudge(); }

void PredicateCallback::CallBack() {
    if (_callback) _callback();
}

void PredicateCallback::Update() {
    Registry& registry = Registry::Get();
    if (registry.pass != 0 || registry.list.empty()) return;
    // The pass's state is cleared however the pass ends.
    struct PassScope {
        Registry& r;
        explicit PassScope(Registry& registry_) : r(registry_) { r.pass = ++r.lastPass; }
        ~PassScope() {
            r.pass = 0;
            r.visitingLate = false;
        }
    } scope(registry);
    auto& list = registry.list;
    for (size_t i = 0; i < list.size();) {
        // Held while it runs: its callback may reset the list.
        const std::shared_ptr<PredicateCallback> entry = list[i];
        const bool late = entry->m_listedInPass == registry.pass;
        if (late && entry->m_waits) {
            ++i;
            continue;
        }
        registry.visitingLate = late;
        bool fired = false;
        try {
            entry->OnUpdate();
            if (entry->PredicateJudge()) {
                fired = true;
                entry->CallBack();
            }
        } catch (const std::exception& e) {
            engine::LogFailure("PredicateCallback.Update", e.what());
        } catch (...) {
            engine::LogFailure("PredicateCallback.Update", "unknown failure");
        }
        // The entry is found again: the callbacks may have listed entries or emptied the list.
        if (i >= list.size() || list[i] != entry) {
            size_t at = 0;
            while (at < list.size() && list[at] != entry) ++at;
            if (at == list.size()) {
                i = std::min(i, list.size());
                continue;
            }
            i = at;
        }
        if (fired && entry->_autoRemove) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

size_t PredicateCallback::Count() { return Registry::Get().list.size(); }

void PredicateCallback::Reset() {
    Registry& registry = Registry::Get();
    // Moved out first: an entry's destructor may list another.
    auto list = std::move(registry.list);
    registry.list.clear();
}

}  // namespace Module

#include "framework/actor/GlobleTrigger.h"

#include <utility>

namespace Module {

std::unordered_map<GlobleTrigger::Key, GlobleTrigger::Payload>& GlobleTrigger::trigger() {
    static std::unordered_map<Key, Payload> map;
    return map;
}

void GlobleTrigger::AddTrigger(const Key& key, Payload value) { trigger().try_emplace(key, std::move(value)); }

void GlobleTrigger::Trigger(const Key& key, const std::function<void(const Payload&)>& callback) {
    auto& map = trigger();
    auto it = map.find(key);
    if (it == map.end()) return;
    // Freed before the callback runs, so it may leave a new payload under the same key.
    const Payload payload = std::move(it->second);
    map.erase(it);
    if (callback) callback(payload);
}

void GlobleTrigger::Reset() { trigger().clear(); }

}  // namespace Module

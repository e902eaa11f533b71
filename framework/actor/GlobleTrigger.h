#pragma once
// One-shot payloads by key: one part of the game leaves a payload, another collects it once,
// later, when it is ready to react (unlocking a mission leaves "MissionComplete" with the mission;
// the main menu consumes it the next time it refreshes). Keys compare by value: a text or a
// number (a text and a number never match). The first payload left under a key stays until it is
// collected.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Module {

class GlobleTrigger {
public:
    // A key: a text ("MissionComplete") or a number.
    using Key = std::variant<int64_t, std::string>;
    // A payload: a list of values.
    using Payload = std::vector<std::any>;

    // Leaves `value` under `key` when the key is free; a payload already there stays and `value`
    // is dropped.
    static void AddTrigger(const Key& key, Payload value);
    // Collects the payload under `key`: the key is freed first, then callback(payload) when a
    // callback is given. Nothing happens for a free key.
    static void Trigger(const Key& key, const std::function<void(const Payload&)>& callback);
    // Drops every payload (tests).
    static void Reset();

private:
    static std::unordered_map<Key, Payload>& trigger();
};

}  // namespace Module

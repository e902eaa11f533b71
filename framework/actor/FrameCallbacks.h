#pragma once
// The frame callbacks of a skill action: (threshold, callback) pairs in insertion order. An
// update fires at most one of them, the first whose threshold the progress has reached; it is
// taken out, then called with its own threshold.
#include <functional>
#include <utility>
#include <vector>

namespace Module::SkillAction {

class FrameCallbacks {
public:
    // Appends a pair.
    void Add(float percent, std::function<void(float)> callback) {
        m_pairs.emplace_back(percent, std::move(callback));
    }
    // Fires the due pair for `progress`, if any.
    void Fire(float progress) {
        for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it) {
            if (!(it->first <= progress)) continue;
            auto [threshold, callback] = std::move(*it);
            m_pairs.erase(it);
            if (callback) callback(threshold);
            return;
        }
    }
    // Drops every pair.
    void Clear() { m_pairs.clear(); }
    bool Empty() const { return m_pairs.empty(); }
    size_t Count() const { return m_pairs.size(); }

private:
    std::vector<std::pair<float, std::function<void(float)>>> m_pairs;
};

}  // namespace Module::SkillAction

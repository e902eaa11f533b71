#pragma once
// Every random decision of the game, drawn from the engine's injectable random source
// (engine::Random; tests install an engine::ScriptedRandom).
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Random.h"

namespace Module {

class RandomHelper {
public:
    // Integer draw in [0, 2) is 0.
    static bool RandomBool() { return engine::Random::Range(0, 2) == 0; }
    // +1 or -1.
    static int32_t RandomSymbol() { return RandomBool() ? 1 : -1; }

    // Weighted index: r is a float draw in [0, sum]; the first i with t_i <= r < t_i + rate[i].
    // -1 when there is none (all weights zero, no weights, or r equal to the sum): test for it.
    template <class W>
    static int32_t RandomWeight(std::span<const W> rate) {
        float sum = 0;
        for (W w : rate) sum += static_cast<float>(w);
        const float r = engine::Random::Range(0.0f, sum);
        float t = 0;
        for (size_t i = 0; i < rate.size(); ++i) {
            const float w = static_cast<float>(rate[i]);
            if (t <= r && r < t + w) return static_cast<int32_t>(i);
            t += w;
        }
        return -1;
    }
    template <class W>
    static int32_t RandomWeight(const std::vector<W>& rate) { return RandomWeight(std::span<const W>(rate)); }

    // 1 is always true, 0 always false, else value >= a float draw in [0, 1].
    static bool RandomValue(float value) {
        if (value == 1.0f) return true;
        if (value == 0.0f) return false;
        return value >= engine::Random::Range(0.0f, 1.0f);
    }

    static glm::vec3 RandomVector3(glm::vec3 min, glm::vec3 max) {
        const float x = engine::Random::Range(min.x, max.x);
        const float y = engine::Random::Range(min.y, max.y);
        const float z = engine::Random::Range(min.z, max.z);
        return {x, y, z};
    }

    // `count` distinct weighted indices in drawing order (0..n-1 without drawing when count >= n);
    // stops early when no index is left to choose.
    template <class W>
    static std::vector<int32_t> RandomSeveralWeight(const std::vector<W>& rate, int32_t count) {
        std::vector<int32_t> out;
        if (count >= static_cast<int32_t>(rate.size())) {
            for (size_t i = 0; i < rate.size(); ++i) out.push_back(static_cast<int32_t>(i));
            return out;
        }
        std::vector<W> copy(rate);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t i = RandomWeight(copy);
            if (i < 0) break;
            copy[static_cast<size_t>(i)] = W{};
            out.push_back(i);
        }
        return out;
    }

    // A uniformly chosen element; T{} for an empty list.
    template <class T>
    static T Random(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(array.size())))];
    }
    template <class T, class P>
        requires std::predicate<P&, const T&>
    static T Random(const std::vector<T>& array, P&& predicate) {
        return Random(Matching(array, predicate));
    }
    // `count` distinct elements in random order (a Fisher-Yates pass over a copy, then cut).
    template <class T>
    static std::vector<T> Random(const std::vector<T>& array, int32_t count) {
        std::vector<T> copy(array);
        for (size_t k = copy.size(); k >= 1; --k) {
            const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(k)));
            std::swap(copy[j], copy[k - 1]);
        }
        if (count < 0) count = 0;
        if (static_cast<size_t>(count) < copy.size()) copy.resize(static_cast<size_t>(count));
        return copy;
    }
    template <class T, class P>
    static std::vector<T> Random(const std::vector<T>& array, int32_t count, P&& predicate) {
        return Random(Matching(array, predicate), count);
    }

    // In place: for i from n-1 down to 0, swap i with a draw j in [0, i) (0 when i is 0), so
    // every element leaves its place when n >= 2.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i-- > 0;) {
            const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(i)));
            std::swap(list[i], list[j]);
        }
    }

private:
    template <class T, class P>
    static std::vector<T> Matching(const std::vector<T>& array, P& predicate) {
        std::vector<T> out;
        for (const auto& e : array)
            if (predicate(e)) out.push_back(e);
        return out;
    }
};

}  // namespace Module

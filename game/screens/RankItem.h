#pragma once
// RankItem: one pooled row of the rank list: a medal for the places 1 to 3, else the place
// number; the player's name and time (text 1612: hours, minutes, seconds).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/assets/ObjectPool.h"

namespace Game {

class RankItem final : public Module::PoolObject<> {
public:
    static constexpr const char* TimeKey = "1612";

    std::vector<engine::Ref<engine::SceneObject>> rank;  // medals of places 1 to 3
    engine::Ref<engine::Text> rank2;                     // the place from place 4 on
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> time;
    int32_t rankIndex = 0;                               // 0-based place

    void SetItem(int32_t place, const std::string& playerName, int32_t seconds);
};

}  // namespace Game

#pragma once
// IdleStyle: plays the monster's random idle variations. While its owner stands in fight state
// Normal with move style None it counts frame time and, every `interval` seconds, picks a
// variation (the animator integer `styleKey`, from range lowest to highest) and sets the trigger
// `triggerKey`; a wait picks one at its start; moving off sets the trigger `outFree`.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game {

class Monster;

class IdleStyle : public engine::Behaviour {
public:
    engine::Ref<Monster> monster;
    float interval = 5;
    std::array<int32_t, 2> range{0, 0};
    std::string styleKey = "IdleStyle";
    std::string triggerKey = "IdleTrigger";
    std::string outFree = "OutFree";
    bool autoRandomIdle = true;
    float currTime = 0;

    // A random variation now.
    void Style();
    // Leaves the idle variation.
    void BreakFree();

protected:
    void Update() override;
};

}  // namespace Game

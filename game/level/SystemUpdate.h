#pragma once
// The per-frame system tick, called by the entry component once per frame after its hook
// lists. It ticks the services in a fixed order that timers, the save-file write and the
// new-day check rely on. Each slot is filled by its service's owner; an empty slot is skipped;
// a failure in one slot is logged and the following slots still run.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Game {

class SystemUpdate {
public:
    // The slots, in the order they are ticked.
    enum class Slot : uint8_t {
        Setting,            // Setting.Update
        UIController,       // UIController.Update: one queued window transition
        Async,              // Async.Update: waits
        Clock,              // Clock.Update: timers
        LocalSaveFile,      // LocalSaveFile.Update: writes the save file when changed
        QueueRunMethod,     // QueueRunMethod.Update
        PredicateCallback,  // PredicateCallback.Update
        TimeHelper,         // TimeHelper.Update: game time
        BattleController,   // BattleController.OnUpdate: the running level
    };
    static constexpr size_t SlotCount = 9;

    // Ticks every filled slot in order.
    static void Update();

    // The framework's slots (Setting, UIController, Async, Clock, LocalSaveFile, QueueRunMethod,
    // PredicateCallback, TimeHelper) start filled with their services' ticks; every other slot
    // starts empty and is filled by its owner.
    // Fills (or, with an empty function, empties) one slot.
    static void SetSlot(Slot slot, std::function<void()> tick);
    static bool HasSlot(Slot slot);
    // Back to the starting slots: the framework's filled, the others empty (tests).
    static void Reset();

    static std::string_view SlotName(Slot slot);

private:
    static std::array<std::function<void()>, SlotCount>& Slots();
};

}  // namespace Game

#include "game/level/SystemUpdate.h"

#include <bit>
#include <optional>

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "framework/actor/PredicateCallback.h"
#include "framework/audio/Setting.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/time/QueueRunMethod.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"

namespace Game {
namespace {

constexpr std::string_view kPrefix = "SystemUpdate.";
// Where a failure is reported: "SystemUpdate." and the slot's name.
constexpr std::array<std::string_view, SystemUpdate::SlotCount> kWhere = {
    "SystemUpdate.Setting",        "SystemUpdate.UIController",      "SystemUpdate.Async",
    "SystemUpdate.Clock",          "SystemUpdate.LocalSaveFile",     "SystemUpdate.QueueRunMethod",
    "SystemUpdate.PredicateCallback", "SystemUpdate.TimeHelper",     "SystemUpdate.BattleController"};

// The slots that start filled: the framework's own services (Setting, UIController, Async,
// Clock, LocalSaveFile, QueueRunMethod, PredicateCallback, TimeHelper) and the level runner,
// whose tick reaches the runner only while it exists. Reset brings them back; other owners fill
// theirs with SetSlot.
std::array<std::function<void()>, SystemUpdate::SlotCount> StartingSlots() {
    std::array<std::function<void()>, SystemUpdate::SlotCount> slots;
    auto fill = [&slots](SystemUpdate::Slot slot, void (*tick)()) { slots[static_cast<size_t>(slot)] = tick; };
    fill(SystemUpdate::Slot::Setting, &Module::Setting::Update);
    slots[static_cast<size_t>(SystemUpdate::Slot::UIController)] = [] { Module::UIController::Instance().Update(); };
    fill(SystemUpdate::Slot::Async, &Module::Async::Update);
    fill(SystemUpdate::Slot::Clock, &Module::Clock::Update);
    fill(SystemUpdate::Slot::LocalSaveFile, &Module::LocalSaveFile::Update);
    fill(SystemUpdate::Slot::QueueRunMethod, &Module::QueueRunMethod::Update);
    fill(SystemUpdate::Slot::PredicateCallback, &Module::PredicateCallback::Update);
    fill(SystemUpdate::Slot::TimeHelper, &Module::TimeHelper::Update);
    fill(SystemUpdate::Slot::BattleController, [] {
        if (BattleController::HasInstance()) BattleController::Instance().OnUpdate();
    });
    return slots;
}

// The slot being ticked, and a refill of that slot made by its own tick: applied once the tick
// has returned, so the running function is never replaced under itself (and is never copied).
size_t g_ticking = SystemUpdate::SlotCount;
std::optional<std::function<void()>> g_refill;
// Bit i set: slot i is filled. The tick jumps from one filled slot to the next instead of
// testing every empty one.
uint32_t g_filled = 0;

uint32_t FilledMask(const std::array<std::function<void()>, SystemUpdate::SlotCount>& slots) {
    uint32_t mask = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) mask |= 1u << i;
    return mask;
}

}  // namespace

std::array<std::function<void()>, SystemUpdate::SlotCount>& SystemUpdate::Slots() {
    static std::array<std::function<void()>, SlotCount> slots = [] {
        auto starting = StartingSlots();
        g_filled = FilledMask(starting);
        return starting;
    }();
    return slots;
}

void SystemUpdate::Update() {
    auto& slots = Slots();
    for (size_t i = 0; i < SlotCount; ++i) {
        // Read afresh at every step: a slot that an earlier one filled runs in this frame too.
        const uint32_t ahead = g_filled >> i;
        if (ahead == 0) break;
        i += static_cast<size_t>(std::countr_zero(ahead));
        g_ticking = i;
        {
            engine::FrameProfile::Scope part(kWhere[i]);
            engine::Guarded(kWhere[i], slots[i]);
        }
        g_ticking = SlotCount;
        if (g_refill) {
            slots[i] = std::move(*g_refill);
            g_refill.reset();
            g_filled = FilledMask(slots);
        }
    }
}

void SystemUpdate::SetSlot(Slot slot, std::function<void()> tick) {
    const auto index = static_cast<size_t>(slot);
    if (index == g_ticking) {
        g_refill = std::move(tick);
        return;
    }
    auto& slots = Slots();
    slots[index] = std::move(tick);
    g_filled = FilledMask(slots);
}

bool SystemUpdate::HasSlot(Slot slot) { return static_cast<bool>(Slots()[static_cast<size_t>(slot)]); }

void SystemUpdate::Reset() {
    auto& slots = Slots();
    slots = StartingSlots();
    g_filled = FilledMask(slots);
}

std::string_view SystemUpdate::SlotName(Slot slot) {
    const auto index = static_cast<size_t>(slot);
    return index < SlotCount ? kWhere[index].substr(kPrefix.size()) : std::string_view("?");
}

}  // namespace Game

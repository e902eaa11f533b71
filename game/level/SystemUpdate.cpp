#include "game/level/SystemUpdate.h"

#include "engine/core/Log.h"
#include "framework/actor/PredicateCallback.h"
#include "framework/audio/Setting.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/time/QueueRunMethod.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"

namespace Game {
namespace {

constexpr std::string_view kPrefix = "SystemUpdate.";
// Where a failure is reported: "SystemUpdate." and the slot's name.
constexpr std::array<std::string_view, SystemUpdate::SlotCount> kWhere = {
    "SystemUpdate.Setting",        "SystemUpdate.UIController",      "SystemUpdate.Async",
    "SystemUpdate.Clock",          "SystemUpdate.LocalSaveFile",     "SystemUpdate.QueueRunMethod",
    "SystemUpdate.PredicateCallback", "SystemUpdate.TimeHelper",     "SystemUpdate.BattleController"};

// The slots that the framework's own services fill (Setting, UIController, Async, Clock,
// LocalSaveFile, QueueRunMethod, PredicateCallback, TimeHelper): their ticks are static
// functions, so the table starts with them and Reset brings them back. Other owners fill theirs
// with SetSlot.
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
    return slots;
}

}  // namespace

std::array<std::function<void()>, SystemUpdate::SlotCount>& SystemUpdate::Slots() {
    static std::array<std::function<void()>, SlotCount> slots = StartingSlots();
    return slots;
}

void SystemUpdate::Update() {
    auto& slots = Slots();
    for (size_t i = 0; i < SlotCount; ++i) {
        if (!slots[i]) continue;
        // A copy: the tick may refill its own slot.
        const std::function<void()> tick = slots[i];
        engine::Guarded(kWhere[i], tick);
    }
}

void SystemUpdate::SetSlot(Slot slot, std::function<void()> tick) { Slots()[static_cast<size_t>(slot)] = std::move(tick); }

bool SystemUpdate::HasSlot(Slot slot) { return static_cast<bool>(Slots()[static_cast<size_t>(slot)]); }

void SystemUpdate::Reset() { Slots() = StartingSlots(); }

std::string_view SystemUpdate::SlotName(Slot slot) {
    const auto index = static_cast<size_t>(slot);
    return index < SlotCount ? kWhere[index].substr(kPrefix.size()) : std::string_view("?");
}

}  // namespace Game

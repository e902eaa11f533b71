#pragma once
// The procedure of the main game mode: the one registry of its twelve battle systems in their
// fixed order, the loading chain of a node entry, and how far a saved run went for a spawner.
//
// A system this build does not have yet holds its place as an empty BattleSystem, so the order
// and the slot numbers stay those of the full game.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "game/level/BattleProcedure.h"

namespace Game {

class MainProcedure final : public BattleProcedure {
public:
    // One place of the system list: its system's name and how it is made (empty: a placeholder).
    struct SystemSlot {
        std::string_view name;
        std::function<std::unique_ptr<BattleSystem>()> make;
    };
    // One row of the loading chain: the system's place, its step field, the tag it reports.
    struct ChainRow {
        size_t slot;
        std::string_view field;
        std::string_view tag;
    };
    static constexpr size_t SystemCount = 12;
    static constexpr size_t ChainLength = 14;

    // Makes a system in place of a slot's own (tests); null keeps the slot's own.
    using SystemMaker = std::function<std::unique_ptr<BattleSystem>(size_t slot, std::string_view name)>;

    explicit MainProcedure(Mission* mission, std::function<void()> callback = nullptr, const SystemMaker& maker = nullptr);

    // The system list, in broadcast order.
    static const std::array<SystemSlot, SystemCount>& Systems();
    // The loading chain, in queueing order.
    static const std::array<ChainRow, ChainLength>& Chain();

    // The system in the slot; null after ExitBattle.
    BattleSystem* system(size_t slot) const;

    GameMode mode() const override { return GameMode::Main; }
    std::string_view ProfileName(size_t index) const override;
    void SortResultAction(Mission* mission, bool result) override;
    SaveStation GetSaveStation(int32_t unloadId, int32_t loadId, int32_t initID) const override;
    void SortAction() override;
};

}  // namespace Game

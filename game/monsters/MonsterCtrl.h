#pragma once
// MonsterCtrl: the monsters' battle system of one level run. Its loading step has every spawner
// report its monster for the entered task node; it keeps the list of live monsters that weapons,
// gloves and traps search, spreads noises and alarms to the monsters' ears, gives each new
// monster its avoidance priority, resets the living monsters when the player dies, counts the
// run's kills and saves that count with the spawners' entries.
//
// Current() is the system of the running level (the last one made), or null: without one no
// noise goes out and monsters take no priority.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/actor/AgentHear.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/BattleSystem.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStation.h"
#include "game/monsters/SensorMonsterType.h"

namespace Game {

class MonsterCtrl : public BattleSystem {
public:
    MonsterCtrl();
    ~MonsterCtrl() override;
    MonsterCtrl(const MonsterCtrl&) = delete;
    MonsterCtrl& operator=(const MonsterCtrl&) = delete;

    // The system of the running level, or null.
    static MonsterCtrl* Current();

    // ---- phases ----
    // From the save: the kill count read back ("MonsterDeadCount", 0 when missing).
    void OnRestart(EnterNodeType enterType) override;
    // Prepares the loading step "loadMonster" for the node.
    void OnNodeEnter(NodeBase* node, EnterNodeType enterType) override;
    // Every living fighting monster back to its spawn point at full health.
    void OnPlayerDead() override;
    // "MonsterDeadCount", then every spawner's entry in creation order.
    void Save() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // ---- noises ----
    // Alarm spreading by a fighting monster: every ear that hears the player's position within
    // `radius` (plus its own range, no obstacle between), but `sensor` itself, hears "Chase".
    void TrySensorMonster(Module::AgentHear* sensor, float radius);
    // A noise of `kind` at `point` reaching `radius`: shots and steps make every ear reached hear
    // "Chase" at the player's position; the attention kinds send the nearest listed monster's ear
    // "Check" at `point` and the others "yuandiCheck".
    void TrySensorMonster(SensorMonsterType kind, engine::Vector3 point, float radius);

    // ---- the live list ----
    // Adds a reported monster (a monster is listed once).
    void AddMonster(Monster* monster);
    // Removes `monster` from the live list, if listed.
    void TryRemoveMonster(Monster* monster);
    // The avoidance priority for a new monster of `type`: Normal 51..99, Elite 11..49, Boss 0..9,
    // each range in turn.
    int32_t GetMonsterProperty(MonsterType type);

    // The monsters reported by the spawners, in report order.
    std::vector<engine::Ref<Monster>> exitMonster;
    // The loading step of the current node; null once it has finished.
    std::shared_ptr<Module::RunTimeAction> loadMonster;
    // The next avoidance priority per monster type.
    std::map<MonsterType, int32_t> navProperty;
    // Monsters killed in this run.
    int32_t DeadMonster = 0;

private:
    // The loading step: every spawner's report for a task node (at once for other nodes or
    // without spawners).
    void LoadMonster(NodeBase* node);
    void FinishLoad();

    // Reports arriving after the system is gone find this expired.
    std::shared_ptr<int> m_alive;
};

}  // namespace Game

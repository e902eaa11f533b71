#include "game/monsters/MonsterCtrl.h"

#include <any>
#include <string>

#include "framework/actor/AgentHear.h"
#include "game/player/Player.h"

namespace Game {
namespace {

MonsterCtrl*& Slot() {
    static MonsterCtrl* current = nullptr;
    return current;
}

}  // namespace

MonsterCtrl::MonsterCtrl() { Slot() = this; }

MonsterCtrl::~MonsterCtrl() {
    if (Slot() == this) Slot() = nullptr;
}

MonsterCtrl* MonsterCtrl::Current() { return Slot(); }

void MonsterCtrl::TrySensorMonster(SensorMonsterType kind, engine::Vector3 point, float radius) {
    if (kind != SensorMonsterType::Shot && kind != SensorMonsterType::Walk) return;
    auto hears = Module::AgentHear::TrySensor(point, radius, nullptr);
    if (!hears) return;
    Player* player = Player::player();
    const engine::Vector3 at = player ? player->transform()->position() : point;
    const Module::AgentHear::Args args{std::any(std::string("Chase"))};
    for (Module::AgentHear* ear : *hears) ear->Sensor(at, args);
}

}  // namespace Game

/*
 * Runs the monsters' side of a node change and keeps the shared list exitMonster. OnNodeEnter only
 * stores a step, which is fetched by name through StepField; when it runs, LoadMonster asks the
 * spawners for their monsters, AddMonster collects the reports and FinishLoad tells the
 * BattleController to go on. Noises take a separate path, from TrySensorMonster straight to the
 * ears found around a point. Deaths come back from AttackMonster::OnDead, which raises DeadMonster
 * and calls TryRemoveMonster through Current().
 */
#include "game/monsters/MonsterCtrl.h"

#include <any>
#include <limits>
#include <string>

#include "framework/core/TextNumbers.h"
#include "framework/core/Voter.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/TaskNode.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterCreator.h"
#include "game/player/Player.h"

namespace Game {
namespace {

constexpr const char* kLoadTag = "loadMonster";
constexpr const char* kCountKey = "MonsterDeadCount";
constexpr const char* kCountGroup = "DeadMonsterCount";

MonsterCtrl*& Slot() {
    static MonsterCtrl* current = nullptr;
    return current;
}

Module::AgentHear::Args Text(const char* text) { return {std::any(std::string(text))}; }

// [low, high) of the avoidance priorities of a monster type.
std::pair<int32_t, int32_t> PriorityRange(MonsterType type) {
    // Normal leaves the switch for the last return, so a value outside the three cases would also
    // get the Normal range.
    switch (type) {
        case MonsterType::Elite: return {11, 50};
        case MonsterType::Boss: return {0, 10};
        case MonsterType::Normal: break;
    }
    return {51, 100};
}

}  // namespace

MonsterCtrl::MonsterCtrl() : m_alive(std::make_shared<int>(0)) { Slot() = this; }

MonsterCtrl::~MonsterCtrl() {
    // A newer system may already have taken the slot; clearing it only while it still holds this
    // one keeps the newer one reachable.
    if (Slot() == this) Slot() = nullptr;
}

MonsterCtrl* MonsterCtrl::Current() { return Slot(); }

// ---- phases ----

void MonsterCtrl::OnRestart(EnterNodeType enterType) {
    if (enterType != EnterNodeType::FromSave) return;
    const std::optional<std::string> text = Module::LocalSave::Read(kCountKey);
    const std::optional<int32_t> value = text ? Module::TextNumbers::ParseInteger<int32_t>(*text) : std::nullopt;
    // A missing key and text that gives no number both end as 0; other enter types return above
    // and leave the count as it was.
    DeadMonster = value.value_or(0);
}

void MonsterCtrl::OnNodeEnter(NodeBase* node, EnterNodeType enterType) {
    (void)enterType;
    loadMonster = std::make_shared<Module::RunTimeAction>([this, node] { LoadMonster(node); });
}

std::shared_ptr<Module::RunTimeAction>* MonsterCtrl::StepField(std::string_view field) {
    return field == kLoadTag ? &loadMonster : nullptr;
}

void MonsterCtrl::LoadMonster(NodeBase* node) {
    // Over a copy: a spawner's report may create or destroy spawners.
    const std::vector<MonsterCreator*> creators = MonsterCreator::creatList();
    if (!dynamic_cast<TaskNode*>(node) || creators.empty()) {
        FinishLoad();
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(creators.size()));
    // Registered before the spawners are asked, since a report may arrive inside a spawner's
    // OnNodeEnter and the last vote could then fall within the loop below.
    voter->OnComplete([this, alive] {
        if (!alive.expired()) FinishLoad();
    });
    for (MonsterCreator* creator : creators) {
        creator->OnNodeEnter(node, [this, alive, voter](Monster* monster) {
            if (alive.expired()) return;
            // A null report adds nothing to the list but still votes, so one spawner without a
            // monster does not hold up the loading.
            AddMonster(monster);
            voter->Add();
        });
    }
}

void MonsterCtrl::FinishLoad() {
    // The procedure's chain holds the step while it runs.
    const std::shared_ptr<Module::RunTimeAction> step = std::move(loadMonster);
    // The field is emptied before the controller is told, so a step stored by a node entered
    // during that call is not wiped here.
    loadMonster.reset();
    BattleController::Instance().NextFinishAction(kLoadTag);
}

void MonsterCtrl::OnPlayerDead() {
    // Works on a copy, so a reset that adds or removes listed monsters cannot invalidate the loop.
    const std::vector<engine::Ref<Monster>> list = exitMonster;
    for (const auto& ref : list) {
        auto* monster = dynamic_cast<AttackMonster*>(ref.Get());
        if (monster && monster->isAlive()) monster->ResetToBorn();
    }
}

void MonsterCtrl::Save() {
    Module::LocalSave::Write(kCountKey, std::to_string(DeadMonster), kCountGroup);
    const std::vector<MonsterCreator*> creators = MonsterCreator::creatList();
    for (MonsterCreator* creator : creators) creator->Save();
}

// ---- noises ----

void MonsterCtrl::TrySensorMonster(Module::AgentHear* sensor, float radius) {
    Player* player = Player::player();
    if (!player) return;
    const engine::Vector3 at = player->transform()->position();
    auto hears = Module::AgentHear::TrySensor(at, radius, [sensor](Module::AgentHear* ear) { return ear != sensor; });
    if (!hears) return;
    const Module::AgentHear::Args args = Text("Chase");
    for (Module::AgentHear* ear : *hears) ear->Sensor(at, args);
}

void MonsterCtrl::TrySensorMonster(SensorMonsterType kind, engine::Vector3 point, float radius) {
    auto hears = Module::AgentHear::TrySensor(point, radius, nullptr);
    if (!hears) return;
    if (kind == SensorMonsterType::Shot || kind == SensorMonsterType::Walk) {
        Player* player = Player::player();
        const engine::Vector3 at = player ? player->transform()->position() : point;
        const Module::AgentHear::Args args = Text("Chase");
        for (Module::AgentHear* ear : *hears) ear->Sensor(at, args);
        return;
    }
    Monster* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : exitMonster) {
        Monster* monster = ref.Get();
        if (!monster) continue;
        const float d = engine::Vector3::Distance(monster->transform()->position(), point);
        if (d < best) {
            best = d;
            nearest = monster;
        }
    }
    // The nearest monster comes from the whole live list, not from the ears reached. If its ear is
    // not among those, every ear reached hears "yuandiCheck". On equal distances the monster
    // listed first wins.
    Module::AgentHear* own = nearest ? nearest->ear.Get() : nullptr;
    for (Module::AgentHear* ear : *hears) ear->Sensor(point, Text(ear == own ? "Check" : "yuandiCheck"));
}

// ---- the live list ----

void MonsterCtrl::AddMonster(Monster* monster) {
    if (!monster) return;
    for (const auto& listed : exitMonster) {
        if (listed.Get() == monster) return;
    }
    exitMonster.emplace_back(monster);
}

void MonsterCtrl::TryRemoveMonster(Monster* monster) {
    if (!monster) return;
    const engine::Ref<Monster> key(monster);
    for (auto it = exitMonster.begin(); it != exitMonster.end(); ++it) {
        if (*it == key) {
            exitMonster.erase(it);
            return;
        }
    }
}

int32_t MonsterCtrl::GetMonsterProperty(MonsterType type) {
    const auto [low, high] = PriorityRange(type);
    const auto found = navProperty.find(type);
    const int32_t value = found == navProperty.end() ? low : found->second;
    // Stores the next value and wraps before high. For a Boss (0, 10) a value of 9 gives (9 - 0 +
    // 1) % 10 + 0 = 0, so the turn starts again and 10 is not handed out.
    navProperty[type] = (value - low + 1) % (high - low) + low;
    return value;
}

}  // namespace Game

#include "RunNarrator.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "game/level/BattleController.h"
#include "game/level/Door.h"
#include "game/level/Drop.h"
#include "game/level/MapCtrl.h"
#include "game/level/DropBag.h"
#include "game/level/Mission.h"
#include "game/level/NormalTrigger.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/level/PropsCtrl.h"
#include "game/level/PlayerTimeline.h"
#include "game/level/SceneCtrl.h"
#include "game/level/TaskNode.h"
#include "game/monsters/MonsterNarration.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/shell/GamePlay.h"

namespace tomb {
namespace {

// Every time printed below comes from this one clock, so the lines can be compared with each
// other.
double Now() { return engine::Time::realtimeSinceStartup(); }

// The scene fog as the node left it.
void PrintFog() {
    const engine::RenderSettings::Fog& fog = engine::RenderSettings::fog();
    if (!fog.enabled) {
        std::printf("run: fog off\n");
        return;
    }
    const char* mode = fog.mode == engine::FogMode::Linear ? "Linear" : fog.mode == engine::FogMode::Exponential ? "Exponential" : "ExponentialSquared";
    std::printf("run: fog on, %s, colour (%.2f, %.2f, %.2f), ", mode, fog.color.r, fog.color.g, fog.color.b);
    // Linear fog is described by its two distances and the exponential modes by a density, so only
    // the values that belong to the mode are printed.
    if (fog.mode == engine::FogMode::Linear) {
        std::printf("from %.1f to %.1f\n", fog.startDistance, fog.endDistance);
    } else {
        std::printf("density %.3f\n", fog.density);
    }
}

// The additive scenes of the run after a scene step.
void PrintScenes() {
    const auto* scenes = Game::BattleController::GetCtrl<Game::SceneCtrl>();
    if (!scenes) return;
    std::string names;
    // The parentheses are needed: + binds tighter than ?:, so without them the first name would be
    // lost. With "A" and "B" the text becomes "A, B".
    for (const std::string& name : scenes->currScene()) names += (names.empty() ? "" : ", ") + name;
    std::printf("run: scenes loaded: %s at %.2f s\n", names.empty() ? "none" : names.c_str(), Now());
}

// The props placed since the last call, one line each: id, model and flags.
void PrintProps() {
    // Kept for the whole process, so a later call, even in another run, prints only props whose
    // object id has not been seen.
    static std::set<engine::ObjectId> printed;
    for (const Game::PropsCreator* creator : Game::PropsCreator::editorList()) {
        const Game::PropsBase* prop = creator->prop();
        // The null test comes before the insert: a creator without a prop records nothing, and its
        // prop is still printed by a later call once it exists.
        if (!prop || !printed.insert(prop->Id()).second) continue;
        const std::string model = creator->isTrigger ? "NormalTrigger" : Module::EnumToString(creator->model);
        std::printf("prop %d %s: %s\n", creator->id, model.c_str(), Game::PropsStationName(prop->station).c_str());
    }
}

void PrintDrop(Game::DropBag* bag) {
    const Game::Drop* drop = bag->drop.get();
    // A bag without a drop, or a drop without its data row, prints nothing; the row is needed for
    // the id below.
    if (!drop || !drop->dbData) return;
    const engine::Vector3 at = bag->transform()->position();
    std::printf("drop %d: reward %d x%d at (%.2f, %.2f, %.2f)\n", drop->dbData->ID, drop->rewardId, drop->count, at.x, at.y, at.z);
}

// The minimap's current area when it differs from `shown` (which it then becomes): its key, grid,
// collectable props and the share taken.
void PrintMap(std::string& shown) {
    auto* map = Game::BattleController::GetCtrl<Game::MapCtrl>();
    // The current map is asked for only once dicInit is set; before that the area counts as absent
    // and `shown` stays as it was.
    Game::MapEntity* area = map && map->dicInit ? map->currentMap() : nullptr;
    if (!area || map->currentID == shown) return;
    shown = map->currentID;
    // GetProgress is scaled by 100 here, so 0.25 prints as 25%; %% writes the percent sign itself.
    std::printf("run: map area %s, %d x %d cells, %zu props, %.0f%% taken\n", shown.c_str(), area->columnCount, area->rowCount,
                area->mapProps.size(), 100.0 * area->GetProgress());
}

}  // namespace

RunNarrator::RunNarrator(std::optional<int32_t> missionId, bool fromSave) : m_entry(missionId), m_fromSave(fromSave) {
    // The callback captures this, so it must not outlive the narrator; the destructor clears it
    // under the same condition.
    if (m_entry) Game::GamePlay::mainUIStandIn() = [this] { Enter(); };
    m_cutPlayed = Game::PlayerTimeline::onPlayed().Subscribe([](Game::PlayerTimeline& cut) {
        std::printf("run: cut-scene %s (%s) played at %.2f s\n", cut.label().c_str(), cut.kindName(), Now());
    });
    m_cutEnded = Game::PlayerTimeline::onEnded().Subscribe([](Game::PlayerTimeline& cut) {
        std::printf("run: cut-scene %s (%s) ended at %.2f s\n", cut.label().c_str(), cut.kindName(), Now());
    });
    m_doors = Game::Door::onDoorChanged().Subscribe([](Game::Door* door, const char* what) {
        std::printf("door %d: %s at %.2f s\n", door->id(), what, Now());
    });
    // A lever without a creator has no id to show and prints as 0; triggers below follow the same
    // rule.
    m_levers = Game::PullRodBase::onTurned().Subscribe([](Game::PullRodBase* lever, const std::string& logical) {
        std::printf("lever %d: turned (%s) at %.2f s\n", lever->creator ? lever->creator->id : 0, logical.c_str(), Now());
    });
    m_triggers = Game::NormalTrigger::onFired().Subscribe([](Game::NormalTrigger* trigger) {
        std::printf("trigger %d: fired at %.2f s\n", trigger->creator ? trigger->creator->id : 0, Now());
    });
}

RunNarrator::~RunNarrator() {
    if (m_entry) Game::GamePlay::mainUIStandIn() = nullptr;
    Detach();
}

void RunNarrator::Enter() {
    // The dereference relies on the constructor, which installs this callback only when m_entry
    // holds a mission.
    const int32_t missionId = *m_entry;
    Game::Mission* mission = Game::Mission::Find(missionId);
    const Game::EnterNodeType type = m_fromSave ? Game::EnterNodeType::FromSave : Game::EnterNodeType::Restart;
    std::printf("the game asks for the main menu; the runner enters mission %d (%s) instead at %.2f s\n", missionId,
                Module::EnumToString(type).c_str(), Now());
    if (!mission) {
        std::printf("run: no mission %d in the configuration\n", missionId);
        return;
    }
    Game::BattleController& controller = Game::BattleController::Instance();
    controller.EnterBattle(mission, type);
    // Read only after EnterBattle; a null procedure at this point is reported as a mission without
    // a level run.
    Game::BattleProcedure* procedure = controller.ctrlProcedure();
    if (!procedure) {
        std::printf("run: mission %d has no level run\n", missionId);
        return;
    }
    std::printf("run entered: mission %d, %s\n", missionId, Module::EnumToString(type).c_str());
    // Attaching at once, not at the next AfterFrame, catches what happens in the rest of this
    // frame. It also sets m_attached, so AfterFrame does not add the narrator a second time.
    Attach(procedure);
}

void RunNarrator::AfterFrame() {
    Game::BattleProcedure* procedure =
        Game::BattleController::HasInstance() ? Game::BattleController::Instance().ctrlProcedure() : nullptr;
    // Forgetting the old pointer between runs matters because a later procedure may get the same
    // address; with null stored it still counts as new.
    if (!procedure) m_attached = nullptr;
    else if (procedure != m_attached) Attach(procedure);
}

// Each handle assigned here replaces the one from the previous run, so the narrator keeps one
// handle per event however many runs it follows.
void RunNarrator::Attach(Game::BattleProcedure* procedure) {
    m_attached = procedure;
    procedure->AppendCtrl(this);
    m_steps = procedure->onStepEnded.Subscribe([this](const std::string& tag) {
        std::printf("run: step %s ended\n", tag.c_str());
        // The map is looked at here and at each task node; m_mapArea is shared by both, so an
        // unchanged area is printed once.
        if (tag == Game::MapCtrl::StepTag) PrintMap(m_mapArea);
        if (tag == "loadScene" || tag == "unloadScene") PrintScenes();
        if (tag == Game::PropsCtrl::LoadTag) PrintProps();
        if (tag == "BronPlayer") PrintPlayer();
    });
    m_drops = Game::DropBag::onDropped().Subscribe([](Game::DropBag* bag) { PrintDrop(bag); });
    m_monsters = Game::MonsterNarration::onLine().Subscribe([](std::string_view line) {
        // A string_view need not end in a null character, so the length is passed along; %.*s
        // takes it as an int, hence the cast.
        std::printf("%.*s at %.2f s\n", static_cast<int>(line.size()), line.data(), Now());
    });
}

// Besides printing, this subscribes to the player it finds, so deaths and revivals are reported
// only after the "BronPlayer" step has ended with a player in place.
void RunNarrator::PrintPlayer() {
    const Game::PlayerCtrl* ctrl = Game::BattleController::GetCtrl<Game::PlayerCtrl>();
    Game::Player* player = ctrl ? ctrl->player.Get() : nullptr;
    if (!player) {
        std::printf("run: no player placed\n");
        return;
    }
    const engine::Vector3 at = player->transform()->position();
    std::printf("run: the player placed at (%.2f, %.2f, %.2f), health %.0f\n", at.x, at.y, at.z, player->hp);
    // Death is a station the player carries: removing it is told as a revival, adding it as a
    // death. m_vitals therefore holds the revival side and m_death the other.
    m_vitals = player->onRemoveStation.Subscribe([](Game::PlayerStation s) {
        if (s == Game::PlayerStation::Death) std::printf("run: the player revived at %.2f s\n", Now());
    });
    m_death = player->onAddStation.Subscribe([](Game::PlayerStation s) {
        if (s == Game::PlayerStation::Death) std::printf("run: the player died at %.2f s\n", Now());
    });
}

void RunNarrator::Detach() {
    // Without a controller or a procedure there is no list to leave.
    if (!Game::BattleController::HasInstance()) return;
    Game::BattleProcedure* procedure = Game::BattleController::Instance().ctrlProcedure();
    if (!procedure) return;
    auto& list = procedure->battleCtrl;
    // The cast gives the pointer the list's element type before comparing. If the narrator is not
    // in the list, remove returns end() and nothing is erased.
    list.erase(std::remove(list.begin(), list.end(), static_cast<Game::IBattleEvent*>(this)), list.end());
}

void RunNarrator::StartBattle(Game::EnterNodeType) {
    const int32_t missionId = Game::BattleController::Instance().missionId();
    const Game::Mission* mission = Game::Mission::Find(missionId);
    // A missing mission or graph does not suppress the line; it is printed with 0 nodes.
    const Game::MissionGraph* graph = mission ? mission->editorData() : nullptr;
    std::printf("run: level graph LevelEditor/%d.asset loaded, %zu nodes, at %.2f s\n", missionId,
                graph ? graph->levelNodes().size() : size_t{0}, Now());
}

void RunNarrator::OnNodeEnter(Game::NodeBase* node, Game::EnterNodeType type) {
    // The cast gives null both for a null node and for a node of another kind; the id then prints
    // as -1, and fog, map and music are left out.
    const auto* task = dynamic_cast<const Game::TaskNode*>(node);
    std::printf("run: node \"%s\" entered (id %d, %s)\n", node ? node->name().c_str() : "", task ? task->id : -1,
                Module::EnumToString(type).c_str());
    if (!task) return;
    PrintFog();
    PrintMap(m_mapArea);
    const auto& music = Module::AudioPlay::musicQueue();
    // The last entry of the queue is the one named; an empty queue prints "none".
    std::printf("run: music %s\n", music.empty() ? "none" : music.back().c_str());
}

void RunNarrator::OnStartFight(Game::NodeBase* node) {
    std::printf("run: the fight starts at \"%s\" at %.2f s\n", node ? node->name().c_str() : "", Now());
}

void RunNarrator::OnTaskResult(bool result) { std::printf("run: result: %s\n", result ? "won" : "lost"); }

void RunNarrator::OnPause() {
    const std::vector<std::string>* keys = Game::BattleController::Instance().pauseList();
    std::string held;
    // Without a key list the line is still printed, with nothing after "keys:".
    if (keys)
        for (const std::string& key : *keys) held += (held.empty() ? "" : ", ") + key;
    std::printf("run: paused (keys: %s)\n", held.c_str());
}

void RunNarrator::OnContinue() { std::printf("run: continued (no key held)\n"); }

void RunNarrator::ExitBattle(Game::OutGameStation station) {
    // No step is reported after the run is left. m_attached is not touched here; AfterFrame
    // updates it from the controller's procedure.
    m_steps.Reset();
    std::printf("run left: %s at %.2f s\n", Module::EnumToString(station).c_str(), Now());
}

}  // namespace tomb

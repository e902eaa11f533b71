#pragma once
// MonsterCreator: the designer-placed spawner of one monster. At each task node's loading step
// it loads, removes, restores or keeps its monster and reports it (or null) to the monsters'
// battle system exactly once; it answers the level events' logicals and predicates for its
// monster, offers it as an objective and a minimap item, and writes its save entry
// "Monster"/"MonsterSave_" + id = "<initStation>_<model state>".
//
// MonsterParent marks the root that holds a level's spawners (its id pool is authoring data).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/actor/InitStation.h"
#include "framework/data/ILocalSave.h"
#include "framework/events/EventReceiver.h"
#include "framework/events/EventSender.h"
#include "framework/events/IEventReceiver.h"
#include "framework/events/IEventSender.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EventReciverEditor.h"
#include "game/level/EventSenderEditor.h"
#include "game/level/IMapInfo.h"
#include "game/level/IMissionEditor.h"
#include "game/level/IProgressOption.h"
#include "game/level/MonsterLeveEditor.h"
#include "game/level/SendEventCondition.h"
#include "game/monsters/MonsterModelName.h"

namespace Game {

class Monster;
class NodeBase;

// The minimap settings of a spawner.
struct CreatorExtuil {
    ProgressOption progress;
    MapType mapType = MapType::None;
    std::string mapId;
};

class MonsterCreator : public engine::Behaviour,
                       public Module::ILocalSave,
                       public Module::IEventReceiver,
                       public Module::IEventSender,
                       public IMapInfo,
                       public IMissionEditor,
                       public IProgressOption {
public:
    using MonsterCallback = std::function<void(Monster*)>;
    static constexpr const char* SaveGroup = "Monster";

    // ---- designer settings ----
    int32_t id = 0;
    int32_t loadNodeID = 1;
    int32_t unloadNodeID = 2;
    MonsterModelName modeName = MonsterModelName::MeleeCorpse;
    // The loaded model starts hidden instead of born.
    bool loadHide = false;
    // The monster gets no navigation controller.
    bool notNav = false;
    // 0: the monster row's drop.
    int32_t dropId = 0;
    std::vector<std::string> matchInfo;
    std::vector<MonsterLeveEditor> levelEditor;
    std::vector<EventSenderEditor> eventSenders;
    std::vector<EventReciverEditor> eventRecivers;
    ProgressOption progress;
    CreatorExtuil extuil;
    bool save = true;
    std::string _mark;

    // ---- state ----
    engine::Ref<Monster> monster;
    SaveStation saveStation = SaveStation::None;
    Module::InitStation initStation = Module::InitStation::UnActive;
    std::vector<Module::EventSender> senders;
    Module::EventReceiverList receivers;
    bool isGetFlag = false;

    // Every spawner of the loaded scenes, in creation order.
    static std::vector<MonsterCreator*>& creatList();

    // The monster when it exists.
    Monster* GetMonster() const;
    // The model's asset address: "Monster/{0}/{1}.prefab" with the model's member name twice.
    std::string ModelPath() const;

    // FromSave: the restore stage from the running procedure's passed nodes.
    void OnEnterBattle(EnterNodeType type) override;
    // The task node's loading step: acts and reports its monster (or null) once through
    // `callback`.
    void OnNodeEnter(NodeBase* node, MonsterCallback callback);
    // Loads the model under the spawner when there is no monster yet; `callback` gets the new
    // monster (created by this spawner), or null when the load failed.
    void LoadModel(MonsterCallback callback);
    // Fires the built senders whose predicate is the condition's name.
    void TrySendEvent(SendEventCondition condition, const std::vector<std::string>& args);
    // Builds the receivers and senders from the editor lists (once).
    void ReceiveEvent();
    // Writes the entry.
    void Save();

    // ---- IEventReceiver / IEventSender ----
    int32_t key() const override { return id; }
    Module::EventReceiverList& receiver() override { return receivers; }
    void RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                    const std::string& senderArg, const std::vector<std::string>& args) override;
    void EventCallback(int32_t eventID, Module::IEventCallback* receiver) override {
        (void)eventID;
        (void)receiver;
    }
    std::vector<Module::EventSender>& sender() override { return senders; }
    // "None" true; "AddStation"/"RemoveStation": equal texts in equal order, case-insensitive;
    // "Dead": a monster that is not alive; anything else false.
    bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                      const std::vector<std::string>& predicateArgs) override;

    // ---- ILocalSave ----
    std::string localGroup() const override { return SaveGroup; }
    std::string localUid() const override { return "MonsterSave_" + std::to_string(id); }
    // "<initStation>_<model state>": model state 0 without a monster object, 1 with one and
    // `loadHide`, else 2.
    std::string GetWriteDate() override;

    // ---- IProgressOption ----
    std::string progressKey() const override { return std::to_string(id); }
    engine::SceneObject* gameObject() const override { return Behaviour::gameObject(); }
    const ProgressOption& progressOption() const override { return progress; }
    bool progressIsComplete() const override;
    engine::Vector3 GetTipsPos() const override;
    // The spawners that are objectives, in creation order.
    static std::vector<IProgressOption*> ProgressSpawners();

    // ---- IMapInfo ----
    bool isGet() const override { return isGetFlag; }
    MapType mapType() const override { return extuil.mapType; }
    std::string mapId() const override { return extuil.mapId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Restore(MonsterCallback callback);

    bool m_eventsBuilt = false;
};

class MonsterParent : public engine::Behaviour {
public:
    std::array<int32_t, 2> idPool{0, 0};
};

}  // namespace Game

#pragma once
// PropsCreator: the designer-placed spawner of one prop. It decides at each node entry whether
// its prop is loaded, initialised or unloaded, runs the commands level events send it, fires its
// senders when the prop changes, records the last saved command with the prop's state, and
// writes that record as the save entry "Props"/"Props_" + id (PropSave JSON).
//
// Recording: a command run with the Save flag (and `save` on) records its name and arguments at
// once; the prop's flags, state text and interaction count are taken at the end of the frame, or
// by a save in that frame, whichever comes first. Save writes once a command was recorded or the
// prop was restored in this run; a spawner that ran only unsaved commands writes nothing.
//
// Restore (the first node entry after a continue): the stage from the procedure's save-station
// query; the saved command runs silently and the flags come from the record; each receiver's
// receipts are read back (a receiver that reached its count stays off); the device limit
// ("LocalInit") is neither checked nor counted.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "framework/data/ILocalSave.h"
#include "framework/data/PropSave.h"
#include "framework/events/EventReceiver.h"
#include "framework/events/EventSender.h"
#include "framework/events/IEventReceiver.h"
#include "framework/events/IEventSender.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EventReciverEditor.h"
#include "game/level/EventSenderEditor.h"
#include "game/level/IMapInfo.h"
#include "game/level/IMissionEditor.h"
#include "game/level/PropsInitLogical.h"
#include "game/level/PropsModelName.h"
#include "game/level/SendEventCondition.h"

namespace Game {

class NodeBase;
class PropsBase;
class PropEntity;

class PropsCreator : public engine::Behaviour,
                     public Module::ILocalSave,
                     public Module::IEventReceiver,
                     public Module::IEventSender,
                     public IMapInfo,
                     public IMissionEditor {
public:
    using PropCallback = std::function<void(PropsBase*)>;
    static constexpr const char* TriggerModel = "Props/Scene/NormalTrigger.prefab";
    static constexpr const char* SceneFolder = "Props/Scene/";
    static constexpr const char* HiddenLayerName = "UnVisiableProps";
    static constexpr const char* SaveGroup = "Props";

    // --- configured ---
    int32_t id = 0;                       // placement id, unique over all levels
    std::string group;                    // spawner group (one survivor per group)
    bool staticLoad = false;              // the model is placed with the spawner (props set)
    std::string interactiveTips;          // language key shown on the button
    std::string uiShowTips;               // language key shown on the HUD
    bool isTrigger = false;               // loads the trigger volume, has no entity
    PropsModelName model = PropsModelName::MP5;
    bool creatHide = false;               // the loaded model starts hidden
    engine::Bounds bounds{engine::Vector3::zero(), engine::Vector3::one()};  // the trigger's box
    int32_t loadNodeID = 1;
    int32_t unloadNodeID = -1;            // -1 never
    bool unloadUnDestroy = true;          // DestroyThis leaves the object visible
    int32_t initNodeID = 1;
    int32_t initLocalCount = -1;          // initialisations ever allowed on this device (-1 any)
    int32_t remainInteractiveCount = 1;   // interaction limit (-1 none)
    int32_t count = 1;                    // items the prop gives
    bool save = true;                     // saved commands are recorded
    PropsInitLogical initLogical;
    std::vector<std::string> matchInfo;   // match keys
    std::vector<std::string> sceneObject; // scene objects some kinds act on
    std::vector<EventSenderEditor> eventSenders;
    std::vector<EventReciverEditor> eventRecivers;
    engine::Ref<PropsBase> props;         // the prop (set in the level for staticLoad)
    int32_t progressIndex = -1;           // objective index (-1: not an objective)
    MapType extuilMapType = MapType::None;
    std::string extuilMapId;
    bool isGetFlag = false;               // taken (the first successful interaction)

    // --- run time ---
    SaveStation saveStation = SaveStation::None;  // the restore stage for the next node entry
    std::vector<Module::EventSender> senders;
    Module::EventReceiverList receivers;
    PropEntity* entity = nullptr;
    std::string lastLogical;
    std::vector<std::string> lastLogicalArgs;
    PropsStation lastStation = PropsStation::None;
    std::optional<std::string> lastPropsWriteData;
    int32_t lastInterCount = 0;
    bool isCreat = false;                 // the model was asked for

    // Every living spawner in creation order.
    static std::vector<PropsCreator*>& editorList();
    // Told of each spawner at its start.
    static std::function<void(PropsCreator*)>& onCreatorCreat();

    // The model's asset address below the bundles ("Props/Scene/" + name + ".prefab").
    std::string ModelPath() const;
    // The prop when it exists.
    PropsBase* prop() const { return props.Get(); }

    // FromSave: takes the restore stage from the running procedure.
    void OnEnterBattle(EnterNodeType type) override;
    // Acts on a task node's entry and ends with callback(prop or null).
    void OnNodeEnter(NodeBase* node, PropCallback callback);
    // Obtains the model; callback once it is in place.
    void LoadModel(std::function<void()> callback);
    // Fires the senders of that condition.
    void TrySendEvent(SendEventCondition condition, const std::vector<std::string>& args);
    // Writes the record when something was recorded or restored in this run.
    void Save();
    // True while the current Init is a restore (no device limit).
    bool isRestoring() const { return m_restoring; }

    // --- IEventReceiver / IEventSender ---
    int32_t key() const override { return id; }
    Module::EventReceiverList& receiver() override { return receivers; }
    void RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                    const std::string& senderArg, const std::vector<std::string>& args) override;
    void EventCallback(int32_t eventID, Module::IEventCallback* receiver) override {
        (void)eventID;
        (void)receiver;
    }
    std::vector<Module::EventSender>& sender() override { return senders; }
    bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                      const std::vector<std::string>& predicateArgs) override;

    // --- ILocalSave ---
    std::string localGroup() const override { return SaveGroup; }
    std::string localUid() const override { return "Props_" + std::to_string(id); }
    std::string GetWriteDate() override;

    // --- IMapInfo ---
    bool isGet() const override;
    MapType mapType() const override { return extuilMapType; }
    std::string mapId() const override { return extuilMapId; }
    bool canAddMap() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitProp(const PropsInitLogical& logical, const std::optional<std::string>& data);
    void Restore(SaveStation stage, PropCallback callback);
    void Retag() const;
    void CompleteRecord();
    void ApplyReceiverCounts(const std::optional<std::vector<std::string>>& counts);

    bool m_recorded = false;  // a record was taken or restored in this run
    bool m_pending = false;   // name and arguments recorded, the prop's state not yet
    bool m_restoring = false;
};

}  // namespace Game

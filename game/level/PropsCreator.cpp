/*
 * Takes one prop from node entry to save record. A battle entered from a save stores a restore
 * stage, which the next node entry uses up; without one, the node's id is compared with the
 * unload, load and init ids in that order. Loading goes through LoadModel, whose callback may come
 * later, so the lambdas hold a Ref to the spawner and test it before use. Commands then go through
 * RunLogical to the prop, and those flagged for saving leave a pending record that CompleteRecord
 * fills with the prop's state and GetWriteDate turns into text.
 */
#include "game/level/PropsCreator.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "engine/physics/BoxCollider.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Group.h"
#include "framework/core/TextNumbers.h"
#include "framework/data/LocalSave.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "game/level/BattleController.h"
#include "game/level/CommonTools.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsBase.h"
#include "game/level/TaskNode.h"

namespace Game {
namespace {

using Module::RunLogicalFlag;

// Changes only A to Z; the unsigned char parameter lets bytes above 127 pass through untouched, so
// multi-byte text stays intact.
std::string Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

// Descends even below an object that does not match, and a child on some third layer keeps it.
void RetagTree(engine::SceneObject* object, int32_t from, int32_t to) {
    if (object->layer() == from) object->SetLayer(to);
    for (engine::SceneObject* child : object->children()) RetagTree(child, from, to);
}

// Waits for the end of the frame, then completes the spawner's pending record.
engine::Routine RecordAtEndOfFrame(engine::Ref<PropsCreator> creator, std::function<void(PropsCreator&)> complete) {
    // Both parameters are held by value in the coroutine, and the Ref is read only after the wait
    // because the spawner may be destroyed before the frame ends.
    co_await engine::EndOfFrame();
    if (PropsCreator* c = creator.Get()) complete(*c);
}

}  // namespace

// Holds plain pointers without owning them: Awake adds the spawner and OnDestroy must take it out.
// As a function-local static it exists from the first call on.
std::vector<PropsCreator*>& PropsCreator::editorList() {
    static std::vector<PropsCreator*> list;
    return list;
}

std::function<void(PropsCreator*)>& PropsCreator::onCreatorCreat() {
    static std::function<void(PropsCreator*)> callback;
    return callback;
}

std::string PropsCreator::ModelPath() const { return SceneFolder + Module::EnumToString(model) + ".prefab"; }

// The last command starts as the initial one, so the record fields name a command before any was
// run. A placed prop gets its back link here, ahead of the node entries.
void PropsCreator::Awake() {
    editorList().push_back(this);
    lastLogical = Module::EnumToString(initLogical.runLogical);
    lastLogicalArgs = initLogical.args;
    if (!isTrigger) entity = PropEntity::FindByPrefab(Module::EnumToString(model));
    if (PropsBase* placed = props.Get()) placed->creator = this;
}

// Awake has already listed this spawner, so the hook can find it in editorList. The hook may be
// unset and is tested first.
void PropsCreator::Start() {
    if (!group.empty()) Module::Group::GetGroup(group, gameObject()->Id());
    if (onCreatorCreat()) onCreatorCreat()(this);
}

void PropsCreator::OnDestroy() {
    for (const auto& receiver : receivers) receiver->Dispose();
    // The back link is cleared only while it still names this spawner, so a prop since claimed by
    // another one keeps its link.
    if (PropsBase* p = props.Get(); p && p->creator == this) p->creator = nullptr;
    auto& list = editorList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Other entry types leave the stage as it is, and so does a missing procedure; the node ids then
// decide.
void PropsCreator::OnEnterBattle(EnterNodeType type) {
    if (type != EnterNodeType::FromSave) return;
    if (const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure())
        saveStation = procedure->GetSaveStation(unloadNodeID, loadNodeID, initNodeID);
}

// --- node entry ---

void PropsCreator::InitProp(const PropsInitLogical& logical, const std::optional<std::string>& data) {
    if (PropsBase* p = props.Get()) p->Init(logical, entity, data);
}

// PropsCtrl counts the callback as this spawner's vote for ending its step, so a new branch here
// has to call it exactly once.
void PropsCreator::OnNodeEnter(NodeBase* node, PropCallback callback) {
    const SaveStation stage = saveStation;
    // Cleared before anything else runs, so the restore applies to one node entry and later
    // entries go by the ids.
    saveStation = SaveStation::None;
    if (stage == SaveStation::Load || stage == SaveStation::Init) {
        Restore(stage, std::move(callback));
        return;
    }
    // No record is read for this stage: a placed model is told to destroy itself, and the other
    // kind is simply not loaded.
    if (stage == SaveStation::Unload) {
        if (staticLoad && props) props->CommonRun(Module::EnumToString(RunLogicalName::ForceDestroy));
        callback(props.Get());
        return;
    }
    const auto* task = dynamic_cast<const TaskNode*>(node);
    const int32_t nodeId = task ? task->id : -1;
    engine::Ref<PropsCreator> self(this);
    // Unloading is tested first and wins when ids coincide. With the defaults (load 1, init 1,
    // unload -1), node 1 loads and initialises in one go, and node 2 falls to the last branch and
    // just reports the prop.
    if (nodeId == unloadNodeID) {
        if (PropsBase* p = props.Get()) p->CommonRun(Module::EnumToString(RunLogicalName::ForceDestroy));
        props.Reset();
        callback(nullptr);
    } else if (nodeId == loadNodeID) {
        const bool init = nodeId == initNodeID;
        LoadModel([self, init, callback] {
            PropsCreator* c = self.Get();
            if (!c) return;
            if (init) c->InitProp(c->initLogical, std::nullopt);
            callback(c->props.Get());
        });
    } else if (nodeId == initNodeID) {
        // Reached only when the init node differs from the load node, for example load 1 and init
        // 3, so the prop has to be there from an earlier entry. If it is not, the error is logged
        // and the answer is null, which still counts as a vote.
        if (props) {
            InitProp(initLogical, std::nullopt);
        } else {
            Module::GameDebug::LogErrorFormat("{0}物品未加载", id);
        }
        callback(props.Get());
    } else {
        callback(props.Get());
    }
}

void PropsCreator::Restore(SaveStation stage, PropCallback callback) {
    const std::optional<std::string> text = Module::LocalSave::Read(*this);
    const bool init = stage == SaveStation::Init;
    engine::Ref<PropsCreator> self(this);
    // Without an entry the spawner starts as in a fresh run, and the initial command runs only for
    // the Init stage.
    if (!text) {
        LoadModel([self, init, callback] {
            PropsCreator* c = self.Get();
            if (!c) return;
            if (init) c->InitProp(c->initLogical, std::nullopt);
            callback(c->props.Get());
        });
        return;
    }
    const std::optional<Module::PropSave> saved = Module::PropSave::FromJson(*text);
    if (!saved) {
        callback(props.Get());
        return;
    }
    // Taken over before the unload branch, because isGet relies on this flag alone once the prop
    // is gone.
    isGetFlag = saved->mapIsGet;
    if (saved->initStation == Module::SaveStation::Unload) {
        if (staticLoad)
            if (PropsBase* p = props.Get()) Module::AssetLoad::Destroy(p->gameObject());
        props.Reset();
        callback(nullptr);
        return;
    }
    // The lambda holds its own copy, since the load may finish after this function and its locals
    // are gone.
    const Module::PropSave record = *saved;
    LoadModel([self, init, record, callback] {
        PropsCreator* c = self.Get();
        if (!c) return;
        PropsBase* p = c->props.Get();
        // Only the Init stage replays the record; the Load stage brings the model back and leaves
        // the saved command alone.
        if (init && p) {
            PropsInitLogical logical;
            // A missing or unknown command name becomes None instead of stopping the restore.
            logical.runLogical =
                Module::EnumFromName<RunLogicalName>(record.lastRunlogicalName.value_or("None")).value_or(RunLogicalName::None);
            logical.station = static_cast<PropsStation>(record.saveStation);
            logical.args = record.runlogicalArgs.value_or(std::vector<std::string>{});
            // The flag covers just this Init call, because isRestoring is what lifts the device
            // limit.
            c->m_restoring = true;
            p->Init(logical, c->entity, record.propsData);
            c->m_restoring = false;
            // Set after Init, so the saved number replaces whatever the replayed command did to
            // the count.
            p->interactiveCount = record.interactiveCount;
            c->ApplyReceiverCounts(record.reciverCount);
            // The restored record stands until a newer one is taken.
            c->lastLogical = Module::EnumToString(logical.runLogical);
            c->lastLogicalArgs = logical.args;
            c->lastStation = logical.station;
            c->lastPropsWriteData = record.propsData;
            c->lastInterCount = record.interactiveCount;
            // Without this, Save would skip the spawner until a new command was recorded.
            c->m_recorded = true;
        }
        if (p && record.initStation == Module::SaveStation::UnActive) p->gameObject()->SetActive(false);
        callback(p);
    });
}

// Pairs counts with receivers by position up to the shorter list, so the receivers must keep the
// order they were saved in. Text that is not a number leaves that receiver as it is. With
// receiveCount 2, a saved "2" disposes of the receiver and "1" leaves it listening; a receiveCount
// of -1 has no limit.
void PropsCreator::ApplyReceiverCounts(const std::optional<std::vector<std::string>>& counts) {
    if (!counts) return;
    for (size_t i = 0; i < receivers.size() && i < counts->size(); ++i) {
        Module::EventReceiver& receiver = *receivers[i];
        const std::optional<int32_t> value = Module::TextNumbers::ParseInteger<int32_t>((*counts)[i]);
        if (!value) continue;
        receiver.currReceiveCount = *value;
        if (receiver.receiveCount != -1 && *value >= receiver.receiveCount) receiver.Dispose();
    }
}

// --- loading ---

void PropsCreator::Retag() const {
    PropsBase* p = props.Get();
    if (!p) return;
    const int32_t hidden = engine::LayerMask::NameToLayer(HiddenLayerName);
    // A negative result means there is no such layer, so nothing can be on it.
    if (hidden < 0) return;
    RetagTree(p->gameObject(), hidden, p->ActiveLayer());
}

// For a static prop or one already in place, the callback runs before this function returns;
// otherwise it runs when the instance is ready. Callers must therefore put all follow-up work into
// the callback.
void PropsCreator::LoadModel(std::function<void()> callback) {
    // Set at the request and not at completion; Save writes nothing while it is false.
    isCreat = true;
    if (staticLoad) {
        if (!props) return;  // a static spawner whose model was not placed answers nothing
        props->creator = this;
        Retag();
        callback();
        return;
    }
    if (props) {  // already in place
        callback();
        return;
    }
    engine::Ref<PropsCreator> self(this);
    const std::string path = isTrigger ? std::string(TriggerModel) : ModelPath();
    Module::AssetLoad::Instantiate(path, transform(), [self, callback](const Module::InstanceHandle& handle) {
        PropsCreator* c = self.Get();
        if (!c) return;
        engine::SceneObject* object = handle.IsValid() && handle.Result() ? handle.Result().Get() : nullptr;
        PropsBase* p = object ? object->GetComponent<PropsBase>() : nullptr;
        // A failed load and a model without PropsBase both end here. The callback still runs, and
        // callers then find props empty.
        if (!p) {
            Module::GameDebug::LogErrorFormat("PropsCreator {0}: the model has no prop", c->id);
            callback();
            return;
        }
        // Both links are set before the callback, because it may initialise the prop, which can
        // reach its spawner through creator.
        c->props = p;
        p->creator = c;
        if (c->isTrigger) {
            if (auto* box = object->GetComponent<engine::BoxCollider>()) {
                // One trigger prefab serves every trigger spawner, so its box takes size and
                // centre from the configured bounds.
                box->SetSize(c->bounds.size());
                box->SetCenter(c->bounds.center);
            }
        } else if (c->creatHide) {
            object->SetActive(false);
        }
        c->Retag();
        callback();
    });
}

// --- commands ---

void PropsCreator::RunLogical(const std::string& logical, Module::IEventCallback* sender, RunLogicalFlag flag,
                              const std::string& senderArg, const std::vector<std::string>& args) {
    // Commands handled by CommonTools need no prop and are not recorded.
    if (CommonTools::Commonlogical(logical, args)) return;
    PropsBase* p = props.Get();
    if (!p) return;
    if (logical == Module::EnumToString(RunLogicalName::Reset)) {
        // The nested call does the recording too, so the record names the initial command and not
        // Reset. The prop's state is collected at the end of the frame and then already shows the
        // count of 0 set below.
        RunLogical(Module::EnumToString(initLogical.runLogical), sender, flag, senderArg, initLogical.args);
        for (const auto& receiver : receivers) receiver->ResetValue();
        p->interactiveCount = 0;
        p->gameObject()->SetActive(true);
        p->isInit = true;
        return;
    }
    p->RunLogical(logical, sender, flag, senderArg, args);
    if (!Module::HasFlag(flag, RunLogicalFlag::Save) || !save) return;
    lastLogical = logical;
    lastLogicalArgs = args;
    m_pending = true;
    // Several saved commands in one frame start several routines; the first to resume completes
    // the record with the latest command, and the others find m_pending false.
    StartRoutine(RecordAtEndOfFrame(engine::Ref<PropsCreator>(this), [](PropsCreator& c) { c.CompleteRecord(); }));
}

// May be called repeatedly: without a pending command it does nothing. If the prop is gone by now,
// the state values held from before stay in the record.
void PropsCreator::CompleteRecord() {
    if (!m_pending) return;
    m_pending = false;
    m_recorded = true;
    if (PropsBase* p = props.Get()) {
        lastStation = p->station;
        lastPropsWriteData = p->writeData();
        lastInterCount = p->interactiveCount;
    }
}

void PropsCreator::TrySendEvent(SendEventCondition condition, const std::vector<std::string>& args) {
    const std::string name = Module::EnumToString(condition);
    // Over a copy: a receiver's logic may rebuild this spawner's senders.
    const std::vector<Module::EventSender> list = senders;
    for (Module::EventSender item : list)
        if (item.predicate == name) item.TrySendEvent(args);
}

// The two station predicates compare arguments by position, ignoring ASCII case: "Off" matches
// "off", while one argument against two fails. Two empty lists match.
bool PropsCreator::TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                                const std::vector<std::string>& predicateArgs) {
    if (predicate == "None" || predicate == "Interactive") return true;
    if (predicate != "AddStation" && predicate != "RemoveStation") return false;
    if (sendArg.size() != predicateArgs.size()) return false;
    for (size_t i = 0; i < sendArg.size(); ++i)
        if (Lower(sendArg[i]) != Lower(predicateArgs[i])) return false;
    return true;
}

// --- saving ---

void PropsCreator::Save() {
    // Brings in a command run earlier in this same frame, whose state would otherwise be collected
    // too late.
    CompleteRecord();
    if (!m_recorded || !isCreat) return;
    Module::LocalSave::Write(*this);
}

std::string PropsCreator::GetWriteDate() {
    CompleteRecord();
    Module::PropSave record;
    record.lastRunlogicalName = lastLogical;
    record.saveStation = static_cast<int32_t>(lastStation);
    record.runlogicalArgs = lastLogicalArgs;
    // Without receivers the field stays unset, which ApplyReceiverCounts takes as nothing to read
    // back.
    if (!receivers.empty()) {
        std::vector<std::string> counts;
        for (const auto& receiver : receivers) counts.push_back(std::to_string(receiver->currReceiveCount));
        record.reciverCount = std::move(counts);
    }
    record.propsData = lastPropsWriteData;
    record.interactiveCount = lastInterCount;
    record.mapIsGet = isGetFlag;
    PropsBase* p = props.Get();
    return record.GetWriteStr(p != nullptr, p && p->gameObject()->activeInHierarchy());
}

// --- map ---

bool PropsCreator::isGet() const {
    PropsBase* p = props.Get();
    // A living prop that reports itself not taken overrules the stored flag; without a prop the
    // flag alone answers.
    if (!p || p->mapIsGet()) return isGetFlag;
    return false;
}

// Triggers have no entity and count as allowed.
bool PropsCreator::canAddMap() const { return entity ? entity->canAddMap() : true; }

}  // namespace Game

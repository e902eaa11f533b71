/*
 * Runs the life of one prop: Init ties it to its spawner's settings, Interactive carries out a
 * player's interaction, RunLogical applies named commands, and OnDestroy undoes the ties.
 * CommonRun hands a command to the spawner, and the prop's share of it arrives in RunLogical,
 * where WithPerformance chooses between the visible path, which changes flags with AddStation and
 * RemoveStation, and the silent one, which writes them directly. isInit, the flags and the
 * interaction count together decide whether the prop is active. The idle timer is shared by all
 * props.
 */
#include "game/level/PropsBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/LookPoint.h"
#include "game/level/BattleController.h"
#include "game/level/CommonTools.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCreator.h"

namespace Game {
namespace {

using Module::RunLogicalFlag;

struct IdleTimer {
    float elapsed = 0;
    bool counting = true;
    Module::Delegate<bool> onIdle;
};

IdleTimer& Idle() {
    static IdleTimer timer;
    return timer;
}

bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }

bool Within(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

}  // namespace

// --- the kind's slots ---

engine::Transform* PropsBase::progressTipsPoint() const {
    // Only the first entry is tried: if its transform has gone, the look points come next, not the
    // second entry.
    if (!tipsPoint.empty())
        if (engine::Transform* first = tipsPoint.front().Get()) return first;
    if (!lookPoints.empty())
        if (Module::LookPoint* point = lookPoints.front().Get()) return point->transform();
    return transform();
}

int32_t PropsBase::count() const { return creator ? creator->count : 1; }

void PropsBase::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    (void)data;
    if (!creator) return;
    const bool restoring = creator->isRestoring();
    // 1-2: the device-wide limit (a restore neither checks nor counts it).
    if (!restoring) {
        // -1 means no limit and 0 refuses each fresh start. With a limit of 2, the first two calls
        // store 1 and 2, and the third returns here before isInit is set, so a new prop stays
        // inactive.
        if (creator->initLocalCount != -1 && localInitCount() >= creator->initLocalCount) return;
        if (creator->initLocalCount > 0) SetLocalInitCount(localInitCount() + 1);
    }
    entity = propEntity;
    // 4: the spawner's senders and receivers (rebuilt on every initialisation).
    for (const auto& receiver : creator->receivers) receiver->Dispose();
    creator->senders = CommonTools::CreatSender(creator->eventSenders, creator);
    creator->receivers = CommonTools::CreatReceiver(creator->eventRecivers, creator);
    // 5-6: the initial command silently, then the flags outright.
    creator->RunLogical(Module::EnumToString(logical.runLogical), creator, RunLogicalFlag{}, std::string(), logical.args);
    // Set after the command, so these flags replace those the command may have set, and set
    // directly, so neither the graph nor the senders hear of it.
    station = logical.station;
    // 7: match stores and look points, unless the prop starts retired.
    if (logical.runLogical != RunLogicalName::Destroy) {
        // Leaving first keeps a repeated Init from listing the same store twice.
        LeaveMatchStores();
        for (const std::string& key : creator->matchInfo) {
            auto store = Module::Match::GetMatch(key, "Battle");
            matchObject.push_back(store);
            store->TryAddToStore(this);
        }
        lookPoints.clear();
        for (Module::LookPoint* point : gameObject()->GetComponentsInChildren<Module::LookPoint>(true)) {
            point->target = this;
            lookPoints.emplace_back(point);
        }
    }
    isInit = true;
}

bool PropsBase::canInteractive() const { return isActive() && hasEnoughInteractiveCount(); }

Module::InterActiveStyle PropsBase::interactiveStyle() const {
    if (!canInteractive()) return Module::InterActiveStyle::None;
    if (entity && entity->dbData && entity->dbData->putBag == 1) return Module::InterActiveStyle::Handle;
    return Module::InterActiveStyle::Watch;
}

std::string PropsBase::tips() const {
    if (!creator || creator->uiShowTips.empty() || !isActive()) return std::string();
    return Module::Language::GetContent(creator->uiShowTips);
}

std::string PropsBase::interactiveTips() const {
    if (!creator || creator->interactiveTips.empty() || !isActive()) return std::string();
    return Module::Language::GetContent(creator->interactiveTips);
}

void PropsBase::OnInitLogical(const std::string& logical, RunLogicalFlag flag, const std::string& senderArg,
                              const std::vector<std::string>& args) {
    (void)logical;
    (void)flag;
    (void)senderArg;
    (void)args;
}

// Lock sets Locked and Off as two changes, each with its own events, while RemoveLock clears
// Locked alone: a prop that was locked and then unlocked stays Off until an On command. An
// override that does not call this one loses these flag changes.
void PropsBase::OnRunPerformance(const std::string& logical, RunLogicalFlag flag, Module::IEventCallback* sender,
                                 const std::string& senderArg, const std::vector<std::string>& args) {
    (void)flag;
    (void)sender;
    (void)senderArg;
    (void)args;
    if (Is(logical, RunLogicalName::On)) {
        RemoveStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::Off)) {
        AddStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::Lock)) {
        AddStation(PropsStation::Locked);
        AddStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::RemoveLock)) {
        RemoveStation(PropsStation::Locked);
    } else if (Is(logical, RunLogicalName::Hide)) {
        AddStation(PropsStation::Hide);
    } else if (Is(logical, RunLogicalName::Show)) {
        RemoveStation(PropsStation::Hide);
    }
}

void PropsBase::DestroyThis() {
    if (creator && !creator->unloadUnDestroy) gameObject()->SetActive(false);
    isInit = false;
}

bool PropsBase::isProgressShow() const { return isActive() && gameObject()->activeInHierarchy(); }

// --- flags ---

bool PropsBase::AddStation(PropsStation flags) {
    // Only a full match is refused: with Off already set, adding Locked and Off together still
    // goes through. The graph is told while station holds the old flags; the hook, the senders and
    // the listeners run after the change, so they read the new ones.
    if (ContainStation(flags)) return false;
    SendToGraph(true, flags);
    station = station | flags;
    OnAddStation(flags);
    if (creator) creator->TrySendEvent(SendEventCondition::AddStation, {PropsStationName(flags)});
    m_onSwitchStation.Invoke();
    return true;
}

bool PropsBase::RemoveStation(PropsStation flags) {
    // All the given bits must be set: with Off alone, removing Locked and Off together returns
    // false and leaves Off in place.
    if (!ContainStation(flags)) return false;
    SendToGraph(false, flags);
    station = station & ~flags;
    OnRemoveStation(flags);
    if (creator) creator->TrySendEvent(SendEventCondition::RemoveStation, {PropsStationName(flags)});
    m_onSwitchStation.Invoke();
    return true;
}

// Bypasses the graph, the add and remove hooks and the spawner's senders; only the onSwitchStation
// listeners learn of the change.
bool PropsBase::SwitchStation(PropsStation flags) {
    if (station == flags) return false;
    station = flags;
    m_onSwitchStation.Invoke();
    return true;
}

void PropsBase::SendToGraph(bool add, PropsStation flags) const {
    if (!creator) return;
    BattleController::Instance().TryNextNode(add ? PredicateType::AddStation : PredicateType::RemoveStation,
                                             {std::to_string(creator->id), PropsStationName(flags)});
}

// --- interaction ---

int32_t PropsBase::limit() const { return creator ? creator->remainInteractiveCount : 1; }

bool PropsBase::hasEnoughInteractiveCount() const { return limit() == -1 || interactiveCount < limit(); }

bool PropsBase::isActive() const {
    return isInit && !ContainStation(PropsStation::UnActive) && hasEnoughInteractiveCount();
}

// The item and then the kind may refuse, and nothing is recorded or sent before both agree. The
// senders and the graph run before the count goes up, so during them the last permitted
// interaction still reads as unspent.
bool PropsBase::Interactive() {
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    if (procedure && procedure->isResult) return false;
    if (!hasEnoughInteractiveCount()) return false;
    if (entity && !entity->OnInteractive()) return false;
    if (!OnInteractive()) return false;
    if (!creator) return false;
    creator->isGetFlag = true;
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::InterProps, std::to_string(creator->id), true);
    creator->TrySendEvent(SendEventCondition::Interactive, {});
    BattleController::Instance().TryNextNode(PredicateType::Intaractive, {std::to_string(creator->id)});
    // With the limit at -1 this test fails, so an unlimited prop keeps its count where it is.
    if (interactiveCount < limit()) ++interactiveCount;
    return true;
}

engine::Vector3 PropsBase::progressPos() const {
    if (engine::Transform* point = progressPoint.Get()) return point->position();
    return transform()->position();
}

int32_t PropsBase::localInitCount() const {
    // The key joins the id and the suffix, as in 12LocalInit for id 12, so placements that share
    // an id share the count.
    return creator ? Module::LocalFileMgr::GetInt(std::to_string(creator->id) + "LocalInit") : 0;
}

void PropsBase::SetLocalInitCount(int32_t value) const {
    if (creator) Module::LocalFileMgr::SetInt(std::to_string(creator->id) + "LocalInit", value);
}

// --- commands ---

void PropsBase::CommonRun(const std::string& name, const std::vector<std::string>& args) {
    if (creator)
        creator->RunLogical(name, creator, RunLogicalFlag::WithPerformance | RunLogicalFlag::Save, std::string(), args);
}

// The command is first applied to the object or to the UnActive flag, then passed to one of the
// kind's two hooks. Hide and Show switch the object either way, but in the base class the Hide
// flag follows only with WithPerformance, through OnRunPerformance; the base OnInitLogical does
// nothing.
void PropsBase::RunLogical(const std::string& logical, Module::IEventCallback* sender, RunLogicalFlag flag,
                           const std::string& senderArg, const std::vector<std::string>& args) {
    const bool live = Module::HasFlag(flag, RunLogicalFlag::WithPerformance);
    if (Is(logical, RunLogicalName::Hide)) {
        gameObject()->SetActive(false);
    } else if (Is(logical, RunLogicalName::Show)) {
        gameObject()->SetActive(true);
    } else if (Is(logical, RunLogicalName::Destroy)) {
        DestroyThis();
    } else if (Is(logical, RunLogicalName::ForceDestroy)) {
        Module::AssetLoad::Destroy(gameObject());
    } else if (Is(logical, RunLogicalName::UnActive)) {
        if (live) AddStation(PropsStation::UnActive);
        else station = station | PropsStation::UnActive;
    } else if (Is(logical, RunLogicalName::RemoveUnActive)) {
        if (live) RemoveStation(PropsStation::UnActive);
        else station = station & ~PropsStation::UnActive;
    }
    if (live) OnRunPerformance(logical, flag, sender, senderArg, args);
    else OnInitLogical(logical, flag, senderArg, args);
}

// Inactive also covers a prop whose interactions are used up: a limit of 1 and a count of 1 are
// enough to retire it.
void PropsBase::DestroyWhileUnActive() {
    if (!isActive()) CommonRun(Module::EnumToString(RunLogicalName::Destroy));
}

// --- IMatch ---

bool PropsBase::CanMatch(Module::IMatch* member) {
    if (!creator || creator->matchInfo.empty()) return false;
    for (const auto& store : matchObject)
        if (store && store->CanMatch({member})) return true;
    return false;
}

void PropsBase::LeaveMatchStores() {
    for (const auto& store : matchObject)
        if (store) store->RemoveMatch(this);
    matchObject.clear();
}

// --- destruction ---

void PropsBase::OnDestroy() {
    // OnPropsDestroy runs last, so a kind's hook finds matchObject already empty and the look
    // points released.
    LeaveMatchStores();
    const engine::SceneObject* own = gameObject();
    Module::AudioPlay::StopAudio([own](const Module::AudioPlay& play) {
        const Module::Audio* audio = play.Current();
        return audio && Within(audio->gameObject(), own);
    });
    engine::Tweens::KillByTarget(own->Id(), false);
    // A point that has since been bound to another target keeps it.
    for (const auto& point : lookPoints)
        if (Module::LookPoint* p = point.Get(); p && p->target == this) p->target = nullptr;
    OnPropsDestroy();
}

// --- the idle timer ---

void PropsBase::UpdateTime() {
    IdleTimer& idle = Idle();
    if (!idle.counting) return;
    idle.elapsed += Module::TimeHelper::deltaTime();
    if (idle.elapsed >= IdleSeconds) {
        // Counting stops before the event is raised, which gives one event per idle spell and lets
        // a listener that calls InteractiveKeyObject restart the timer.
        idle.counting = false;
        idle.onIdle.Invoke(true);
    }
}

// Counting resumes after the listeners have run, so a StopIdleTimer call made by one of them is
// undone.
void PropsBase::InteractiveKeyObject() {
    IdleTimer& idle = Idle();
    idle.elapsed = 0;
    idle.onIdle.Invoke(false);
    idle.counting = true;
}

Module::Delegate<bool>& PropsBase::OnUnInteractiveProp() { return Idle().onIdle; }
float PropsBase::unInteractiveTime() { return Idle().elapsed; }
bool PropsBase::isCountTime() { return Idle().counting; }
void PropsBase::StopIdleTimer() { Idle().counting = false; }
// Replaces the whole timer, so the listeners of onIdle go along with the elapsed time.
void PropsBase::ResetIdleTimer() { Idle() = IdleTimer{}; }

}  // namespace Game

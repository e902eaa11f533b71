/*
 * Runs a skill as a chain of actions followed by an optional cool-down. Release starts the first
 * action, and each action's onEnd leads to ActionEnd, which starts the next one or, after the
 * last, reports the end and moves the station to CD or Ready. Break takes the same closing path
 * with complete false. Hooks and listeners may re-enter these methods, so a release serial and the
 * _releaseEnding flag tell an outer call whether its release is still the current one.
 */
#include "framework/actor/Skill.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "framework/actor/SkillRegistry.h"
#include "framework/actor/TimeAction.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"

namespace Module {

Skill::~Skill() = default;

// Looked up on first use and cached. typeid sees the derived type only once construction is done,
// so a constructor must not ask for the name.
std::string Skill::name() const {
    if (_name.empty()) _name = SkillRegistry::NameOf(typeid(*this));
    return _name;
}

void Skill::station(SkillStation value) {
    if (_station == value) return;
    _station = value;
    // Refreshed before the event, so listeners find the running action in step with the new
    // station.
    RefreshRunning();
    onStationChanged.Invoke(_isActive, value);
}

void Skill::isActive(bool value) {
    if (!value) Break(BreakSkillFlag::WithAnimation | BreakSkillFlag::BreakAction);
    // Raised before the field is stored: listeners get the new value as the argument, while
    // isActive() still returns the old one.
    if (value != _isActive) onStationChanged.Invoke(value, _station);
    _isActive = value;
}

void Skill::cd(std::unique_ptr<ISkillAction> action) {
    if (!action) throw std::invalid_argument("a skill's cool-down action must be given");
    // The old subscriptions are released while the action they belong to still exists; the
    // assignment below destroys it.
    _cdEnd.Reset();
    _cdUpdate.Reset();
    _cdAction = std::move(action);
    _cdEnd = _cdAction->onEnd.Subscribe([this](ISkillAction*) { CdEnd(); });
    _cdUpdate = _cdAction->onUpdate.Subscribe([this](ISkillAction* a, float percent) { OnCdUpdate(a, percent); });
}

float Skill::cdTime() const {
    const auto* time = dynamic_cast<const SkillAction::TimeAction*>(_cdAction.get());
    return time ? time->timeClock().targetTime() : 0.0f;
}

// _running is derived from the station, the index and the chain, so every change to one of them
// must be followed by this call. It is null outside OnRelease or when the index is past the end,
// such as index 2 with two actions.
void Skill::RefreshRunning() {
    const auto index = static_cast<size_t>(_indexAction);
    const bool inChain = _indexAction >= 0 && index < _actions.size();
    _running = _station == SkillStation::OnRelease && inChain ? _actions[index].get() : nullptr;
}

void Skill::PushAction(std::unique_ptr<ISkillAction> action) {
    if (!action) return;
    ISkillAction* added = action.get();
    _actions.push_back(std::move(action));
    RefreshRunning();
    _actionSubscriptions.push_back(added->onEnd.Subscribe([this](ISkillAction* a) { ActionEnd(a, true); }));
    _actionSubscriptions.push_back(
        added->onUpdate.Subscribe([this](ISkillAction* a, float percent) { OnActionUpdate(a, percent); }));
}

void Skill::Release(std::function<void(bool)> callback) {
    if (_actions.empty()) {
        GameDebug::LogErrorFormat("{0}技能队列不能为空", name());
        return;
    }
    // If a listener breaks release 1 and starts release 2, the station is OnRelease again, but
    // serial 1 no longer matches 2, so the outer call stops instead of starting the first action
    // twice.
    const uint64_t serial = ++_releaseSerial;
    // Installed before the first action starts, so that a chain ending inside Start still
    // reports its end.
    _realeseEndAction = std::move(callback);
    _releaseEndPending = true;
    // A listener or hook may break the release before its first action starts: then it stops.
    const auto releasing = [&] { return serial == _releaseSerial && _station == SkillStation::OnRelease; };
    station(SkillStation::OnRelease);
    _indexAction = 0;
    RefreshRunning();
    if (!releasing()) return;
    OnRelesePrepare();
    if (!releasing()) return;
    _actions.front()->Start();
    OnReleaseStart();
    Log("{0} 开始释放技能 {1}", logName(), name());
}

// A null action means the release is broken: it skips the rest of the chain and goes straight to
// the closing part.
void Skill::ActionEnd(ISkillAction* action, bool complete) {
    if (_station != SkillStation::OnRelease || _releaseEnding) return;
    const auto last = static_cast<int32_t>(_actions.size()) - 1;
    if (action && action != _actions.back().get()) {
        if (_indexAction >= last) return;  // a stale end while the last action runs
        OnActionEnd(runningAction());
        // Index and running action move on before Start, because an action that ends inside its
        // own Start re-enters here and must find itself current.
        ++_indexAction;
        RefreshRunning();
        ISkillAction* next = runningAction();
        next->Start();
        OnActionEnter(next);
        return;
    }
    // While set, Break returns false and action ends are ignored, so the callback and OnReleaseEnd
    // cannot close the same release twice. The catch clears it, or a throw would block every later
    // end.
    _releaseEnding = true;
    const uint64_t serial = _releaseSerial;
    try {
        // Uninstalled before it runs: it runs once.
        if (std::exchange(_releaseEndPending, false)) {
            const std::function<void(bool)> callback = std::exchange(_realeseEndAction, nullptr);
            Log("{0}技能{1}结束", logName(), name());
            if (callback) callback(complete);
        }
        OnReleaseEnd(complete);
    } catch (...) {
        _releaseEnding = false;
        throw;
    }
    _releaseEnding = false;
    // The callback or hook may have started a new release; its index and station must not be
    // overwritten by the old one's closing steps.
    if (serial != _releaseSerial || _station != SkillStation::OnRelease) return;
    _indexAction = 0;
    RefreshRunning();
    if (_cdAction) {
        // The station changes before the cool-down starts, since CdEnd ignores an end that arrives
        // in any other station, including one raised inside Start.
        station(SkillStation::CD);
        _cdAction->Start();
        OnCdStart();
        Log("{0}开技能{1}进入CD", logName(), name());
    } else {
        // Without a cool-down the skill is ready at once, and the OnCdEnd hook still runs.
        EnterReady();
    }
}

void Skill::CdEnd() {
    if (_station != SkillStation::CD) return;
    EnterReady();
}

void Skill::EnterReady() {
    station(SkillStation::Ready);
    OnCdEnd();
    Log("{0} 开技能 {1} Cd 结束", logName(), name());
}

// Returns false when there is no release to break or it is already closing. Without BreakAction
// the running action gets no Break call, yet the release still ends and the action is no longer
// updated.
bool Skill::Break(BreakSkillFlag flag) {
    if (_station != SkillStation::OnRelease || _releaseEnding) return false;
    const uint64_t serial = _releaseSerial;
    if (HasFlag(flag, BreakSkillFlag::BreakAction)) {
        if (ISkillAction* running = runningAction()) running->Break();
    }
    // The running action's break may have ended this release already (through the controller).
    if (serial == _releaseSerial && _station == SkillStation::OnRelease) {
        // This runs the normal closing part, so a broken skill goes through its cool-down too.
        ActionEnd(nullptr, false);
        OnBreak(HasFlag(flag, BreakSkillFlag::WithAnimation));
        Log("打断技能 {0}", name());
    }
    return true;
}

void Skill::OnUpdate() {
    if (ISkillAction* running = runningAction()) running->OnUpdate();
}

void Skill::OnUnload() {
    // Subscriptions go first, so nothing an action raises while being disposed reaches this skill.
    _actionSubscriptions.clear();
    for (auto& action : _actions) action->Dispose();
    OnDispose();
}

std::string Skill::logName() const { return _owner ? _owner->logName() : std::string(); }

bool Skill::isLog() const { return _owner && _owner->isLog(); }

void Skill::LogFormat(std::string_view obj, std::span<const FormatArg> args) {
    if (_owner) _owner->LogFormat(obj, args);
}

// The first entry of the type wins; when none matches, the callback is not called.
void Skill::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    for (const IconKey& entry : icon) {
        if (entry.type != type) continue;
        SpriteLoader::LoadIcon(entry.iconKey, std::move(callback), true);
        return;
    }
}

std::string Skill::GetText(std::string_view type) {
    for (const TextKey& entry : text)
        if (entry.type == type) return Language::GetContent(entry.textKey, LabelFlag::None);
    return Language::GetContent("", LabelFlag::None);
}

}  // namespace Module

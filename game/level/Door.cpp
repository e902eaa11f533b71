/*
 * Moves a door panel between two heights and keeps the occlusion portal, navigation obstacle,
 * sound and listeners in step with it. Event commands reach OnInitLogical, which places the panel
 * at once, or OnRunPerformance, which checks the prop flags, calls Open or Close and then updates
 * the flags. Animated moves go through MovePanel, whose completion clears _isOpen and openTween
 * and stops the sound. Update passes the current time scale to the running tween each frame.
 */
#include "game/level/Door.h"

#include <algorithm>

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EnumNames.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "game/level/PropTweens.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"
#include "game/player/Player.h"

namespace Game {
namespace {

bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }

}  // namespace

std::vector<Door*>& Door::doors() {
    // Holds plain pointers, so OnDestroy has to take the door out again; its remove and erase keep
    // the others in creation order.
    static std::vector<Door*> list;
    return list;
}

Module::Delegate<Door*, const char*>& Door::onDoorChanged() {
    static Module::Delegate<Door*, const char*> event;
    return event;
}

void Door::Awake() {
    doors().push_back(this);
    if (!audio) audio = engine::Ref<Module::Audio>(GetComponent<Module::Audio>());
}

void Door::OnDestroy() {
    auto& list = doors();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    StopMoveSound();
    PropsBase::OnDestroy();
}

int32_t Door::id() const { return creator ? creator->id : 0; }

engine::OcclusionPortal* Door::occlusion() {
    if (m_occlusion) return m_occlusion;
    engine::World* world = engine::World::Current();
    engine::SceneObject* found = nullptr;
    if (world && creator) {
        // With spawner id 12 and no scene object name, or a name that is not found, the search
        // goes on to "Occ/12". A found portal is kept, while a miss is searched for and logged
        // again on the next call.
        if (!creator->sceneObject.empty() && !creator->sceneObject.front().empty()) found = world->Find(creator->sceneObject.front());
        if (!found) found = world->Find("Occ/" + std::to_string(creator->id));
    }
    if (found) m_occlusion = found->GetComponent<engine::OcclusionPortal>();
    if (!m_occlusion) Module::GameDebug::LogErrorFormat("{0}遮挡剔除不能为空", id());
    return m_occlusion;
}

int32_t Door::ActiveLayer() const { return engine::LayerMask::NameToLayer(LayerName); }

void Door::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    // Restores what writeData saved: a door stored with "2" still needs two RemoveLocks. Without
    // data the field keeps its value.
    if (data) receiveCodeOpenCount = Module::ExtendUtil::ToInt(*data);
    PropsBase::Init(logical, propEntity, data);
}

bool Door::canInteractive() const {
    // _isOpen means that the panel is moving, so a closed door still sliding down is refused as
    // well as an open one.
    if (_isOpen || !ContainStation(PropsStation::Off)) return false;
    return PropsBase::canInteractive();
}

std::optional<std::string> Door::writeData() const { return std::to_string(receiveCodeOpenCount); }

bool Door::isProgressShow() const { return PropsBase::isProgressShow() && ContainStation(PropsStation::Off); }

float Door::timeScale() const { return Module::TimeHelper::timeScale(); }

void Door::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                         const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    // Places the panel without sound or change event. The flags are not touched here, and other
    // commands are ignored.
    if (Is(logical, RunLogicalName::On)) Open(false);
    else if (Is(logical, RunLogicalName::Off) || Is(logical, RunLogicalName::Lock)) Close(false);
}

void Door::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                            const std::string& senderArg, const std::vector<std::string>& args) {
    (void)flag;
    (void)sender;
    (void)senderArg;
    (void)args;
    if (Is(logical, RunLogicalName::On)) {
        // A door that is already open, or locked, ignores On. After Lock with a count of 1, an On
        // does nothing; one RemoveLock takes the count to 0 and removes Locked, and the next On
        // opens the door.
        if (!ContainStation(PropsStation::Off) || ContainStation(PropsStation::Locked)) return;
        // Open raises "open" before Off is removed, so a listener that reads the flags during the
        // event still sees a closed door.
        Open(true);
        RemoveStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::Off)) {
        if (ContainStation(PropsStation::Off)) return;
        Close(true);
        AddStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::Lock)) {
        // Not guarded by the flags: a door that is already closed runs the closing again.
        // Listeners get "close" before the flags are set and "lock" after.
        Close(true);
        AddStation(PropsStation::Off);
        AddStation(PropsStation::Locked);
        onDoorChanged().Invoke(this, "lock");
    } else if (Is(logical, RunLogicalName::RemoveLock)) {
        // With a count of 2 the first RemoveLock leaves 1 and changes nothing; the second reaches
        // 0 and unlocks. RemoveStation's result decides whether "unlock" is raised.
        --receiveCodeOpenCount;
        if (receiveCodeOpenCount <= 0 && RemoveStation(PropsStation::Locked)) onDoorChanged().Invoke(this, "unlock");
    }
}

void Door::PlayMoveSound() {
    // moveAudio holds one sound, so the previous one is stopped before its handle is replaced.
    StopMoveSound();
    if (Module::Audio* source = audio.Get()) {
        moveAudio = Module::AudioPlay::PlayOneShot(openAudio, source);
        if (moveAudio) moveAudio->Set3D(1);
    }
}

void Door::StopMoveSound() {
    if (moveAudio) moveAudio->Stop();
    moveAudio.reset();
}

void Door::SendOpenEvent(bool missionFlag) const {
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::DoorOpen, std::to_string(id()), missionFlag);
}

void Door::MovePanel(float height, float seconds, std::function<void()> done) {
    engine::SceneObject* panel = go.Get();
    _isOpen = true;
    openTween.Kill(false);
    // Without a panel the move counts as finished: `done` runs inside this call, so the completion
    // steps of Open and Close come before their change event.
    if (!panel) {
        _isOpen = false;
        openTween = {};
        if (done) done();
        return;
    }
    openTween = PropTweens::LocalMoveY(panel->transform(), height, seconds, gameObject()->Id());
    // The door keeps its own clock (timeScale, set every frame), so it runs on unscaled time.
    PropTweens::Ease(openTween, curve).SetIgnoreTimeScale(true).SetTimeScale(timeScale()).OnComplete(std::move(done));
}

void Door::Open(bool withAnimator) {
    if (creator) creator->isGetFlag = true;
    if (engine::OcclusionPortal* portal = occlusion()) portal->open = true;
    // Portal and obstacle are released before the panel moves, so the passage can be seen and
    // navigated through while it is still sliding up.
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) obstacle->SetEnabled(false);
    if (!withAnimator) {
        // Sets x and z to 0 as well, whereas the animated move changes the height alone; the panel
        // is expected to sit at 0 on both axes.
        if (engine::SceneObject* panel = go.Get()) panel->transform()->SetLocalPosition({0, OpenHeight, 0});
        return;
    }
    PlayMoveSound();
    engine::Ref<Door> self(this);
    MovePanel(OpenHeight, openDoorTime, [self] {
        Door* door = self.Get();
        if (!door) return;
        door->_isOpen = false;
        door->openTween = {};
        door->StopMoveSound();
    });
    onDoorChanged().Invoke(this, "open");
    SendOpenEvent(true);
}

void Door::Close(bool withAnimator) {
    // Enabled at the start of the closing, so navigation stops using the passage before the panel
    // is down.
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) obstacle->SetEnabled(true);
    if (!withAnimator) {
        if (engine::SceneObject* panel = go.Get()) panel->transform()->SetLocalPosition({0, 0, 0});
        if (engine::OcclusionPortal* portal = occlusion()) portal->open = false;
        return;
    }
    PlayMoveSound();
    engine::Ref<Door> self(this);
    MovePanel(0, closeDoorTime, [self] {
        Door* door = self.Get();
        if (!door) return;
        door->_isOpen = false;
        if (Player* player = Player::player()) {
            // Points from the door's own transform, not the panel, to the player, height included.
            // With the default trigger of 0.5, an offset of (0.3, 0, 0.3) has a length of about
            // 0.42 and is pushed along that direction; (0.6, 0, 0) is not.
            const engine::Vector3 away = player->transform()->position() - door->transform()->position();
            if (away.magnitude() <= door->pushTrigger) player->AddImpact(away, door->pushDistance);
        }
        // Closed at the end of the move, because the view through the gap remains until the panel
        // is down.
        if (engine::OcclusionPortal* portal = door->occlusion()) portal->open = false;
        door->openTween = {};
        door->StopMoveSound();
    });
    onDoorChanged().Invoke(this, "close");
}

void Door::DoorUpdate() {
    // MovePanel sets the scale just once, at the start, so a change of game speed during the move
    // reaches the tween through here.
    if (openTween.IsActive()) openTween.SetTimeScale(timeScale());
}

void Door::Update() { DoorUpdate(); }

}  // namespace Game

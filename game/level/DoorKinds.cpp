/*
 * Gives the door kinds their own triggers, movements and saved state. Item matches, melee hits, a
 * finished show and a crossed threshold run logical names such as On through CommonRun, while the
 * Open overrides hold the movement itself. Open(false) takes the path without movement and
 * Open(true) the one played over time. Stones and thresholds are separate objects that hold a Ref
 * to their door and leave it alone when the Ref gives null. Delayed callbacks look their door up
 * again through a Ref before touching it.
 */
#include "game/level/DoorKinds.h"

#include "engine/physics/Rigidbody.h"
#include "framework/actor/EffectPlay.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/ExtendUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/LookPoint.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropContacts.h"
#include "game/level/PropTimers.h"
#include "game/level/PropTweens.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// Logical names travel as text, so a comparison is an exact match with the enum value's own name.
bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }
std::string Name(RunLogicalName name) { return Module::EnumToString(name); }

using PropContacts::BoolText;
using PropContacts::IsPlayer;

}  // namespace

// --- DeathStoneDoor, SquareStoneDoor ---

void DeathStoneDoor::MatchSuccess() {
    // The lock goes before On is run; LightDoorStone::Update keeps the same order.
    CommonRun(Name(RunLogicalName::RemoveLock));
    CommonRun(Name(RunLogicalName::On));
    if (creator) creator->isGetFlag = true;
}

// Lock alone hides the key piece. Any other name shows it, On and Off as well as RemoveLock.
void SquareStoneDoor::ShowKey(const std::string& logical) {
    if (engine::SceneObject* piece = key.Get()) piece->SetActive(!Is(logical, RunLogicalName::Lock));
}

// While locked, the press changes nothing on the door itself: it stays shut until MatchSuccess
// runs RemoveLock and On.
bool SquareStoneDoor::OnInteractive() {
    if (!ContainStation(PropsStation::Locked)) return true;
    Module::UIController::Instance().Open("BagUI", Module::UITweenType::None, {static_cast<PropsBase*>(this)});
    return false;
}

void SquareStoneDoor::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                    const std::vector<std::string>& args) {
    ShowKey(logical);
    Door::OnInitLogical(logical, flag, senderArg, args);
}

void SquareStoneDoor::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                       const std::string& senderArg, const std::vector<std::string>& args) {
    ShowKey(logical);
    Door::OnRunPerformance(logical, flag, sender, senderArg, args);
}

// --- FractureDoor ---

void FractureDoor::Open(bool withAnimator) {
    // The flag and the obstacle are handled ahead of the early returns, so a door opened without
    // movement also stops blocking navigation.
    if (creator) creator->isGetFlag = true;
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) obstacle->SetEnabled(false);
    if (!withAnimator) {
        // Without movement the pieces are just hidden: no bodies, no sound, no event.
        for (const auto& piece : slice)
            if (engine::SceneObject* p = piece.Get()) p->SetActive(false);
        return;
    }
    // The break plays only from the Off station; in any other station no bodies are added and no
    // event is sent.
    if (!ContainStation(PropsStation::Off)) return;
    Player* player = Player::player();
    // The blast starts at the player, so the pieces fly away from him; without a player it starts
    // at the door.
    const engine::Vector3 center = player ? player->transform()->position() : transform()->position();
    // Kept for the routine below, which destroys the bodies after SettleSeconds so that physics
    // lets go of the pieces. A body already gone by then is skipped.
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    for (const auto& piece : slice) {
        engine::SceneObject* p = piece.Get();
        if (!p) continue;
        auto* body = p->AddComponent<engine::Rigidbody>();
        body->AddExplosionForce(force, center, radius);
        p->SetLayer(MaskLayer::unActiveThing());
        bodies.emplace_back(body);
    }
    if (auto play = Module::AudioPlay::PlayOneShot(BreakSound, transform()->position())) play->Set3D(1);
    // The pieces stay where they fell.
    StartRoutine(PropTimers::After(SettleSeconds, [bodies] {
        for (const auto& body : bodies)
            if (engine::Rigidbody* b = body.Get()) Module::AssetLoad::Destroy(b);
    }));
    onDoorChanged().Invoke(this, "open");
    SendOpenEvent(true);
}

void FractureDoor::Close(bool withAnimator) {
    (void)withAnimator;
    // Only the obstacle comes back; pieces that Open hid or threw are left as they are.
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) obstacle->SetEnabled(true);
}

// Other weapon types leave the door alone. The damage is handed back unchanged on both paths, and
// the effect plays at the first look point, if there is one.
Module::Damage FractureDoor::OnHurt(Module::ITarget* target, Module::Damage damage) {
    (void)target;
    if (damage.type != Module::WeaponType::MeleeWeapon) return damage;
    CommonRun(Name(RunLogicalName::On));
    if (!lookPoints.empty())
        if (Module::LookPoint* point = lookPoints.front().Get())
            Module::EffectPlay::Play(BreakEffect, point->transform()->position(), transform()->eulerAngles());
    return damage;
}

Module::Damage FractureDoorStone::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    // The door's result is dropped, and the caller gets back the damage it passed in.
    if (FractureDoor* d = door.Get()) d->OnHurt(attacker, damage);
    return damage;
}

// --- LightDoor ---

bool LightDoor::canInteractive() const {
    // No interaction while the timeline plays; a missing timeline doesn't block it.
    if (const engine::PlayableDirector* show = timeLine.Get(); show && show->state() == engine::PlayState::Playing) return false;
    return Door::canInteractive();
}

void LightDoor::Open(bool withAnimator) {
    if (!withAnimator) {
        Door::Open(false);
        return;
    }
    // The movement's sound plays at the door, unkept; the event has no mission.
    const std::string own = openAudio;
    // The name is blank just for the base call and is put back right after it, so later readers of
    // openAudio find the configured sound.
    openAudio.clear();
    Door::Open(false);
    openAudio = own;
    if (creator) creator->isGetFlag = true;
    // Raised for the length of the movement; the callback lowers it and drops the tween when the
    // panel arrives.
    _isOpen = true;
    engine::Ref<LightDoor> self(this);
    MovePanel(OpenHeight, openDoorTime, [self] {
        if (LightDoor* door = self.Get()) {
            door->_isOpen = false;
            door->openTween = {};
        }
    });
    if (auto play = Module::AudioPlay::PlayOneShot(MoveSound, transform()->position())) play->Set3D(1);
    onDoorChanged().Invoke(this, "open");
    SendOpenEvent(false);
}

void LightDoorStone::Paralysis(float time) {
    (void)time;
    LightDoor* d = door.Get();
    // The UnOpen test makes the show start once: a second ray during the show, or after it, is
    // ignored.
    if (!d || !d->ContainStation(PropsStation::Off) || state != LightDoorState::UnOpen) return;
    if (Module::Audio* source = audio.Get()) Module::AudioPlay::PlayDefault(source);
    if (engine::PlayableDirector* show = playable.Get()) show->Play();
    state = LightDoorState::OnOpening;
}

// Polls the show that Paralysis started and opens the door on the first frame it no longer plays.
// With no playable set, that is the first update after the hit.
void LightDoorStone::Update() {
    if (state != LightDoorState::OnOpening) return;
    if (const engine::PlayableDirector* show = playable.Get(); show && show->state() == engine::PlayState::Playing) return;
    if (LightDoor* d = door.Get()) {
        d->CommonRun(Name(RunLogicalName::RemoveLock));
        d->CommonRun(Name(RunLogicalName::On));
    }
    // Leaving OnOpening stops the polling, so the commands above are sent once, and not retried if
    // the door is gone.
    state = LightDoorState::Opened;
}

// --- PharaohDoor ---

void PharaohDoor::Open(bool withAnimator) {
    // Set before the delay, so mapIsGet and isProgressShow count the door as opened while it still
    // waits to move.
    hasOpen = true;
    if (!withAnimator) {
        Door::Open(false);
        return;
    }
    engine::Ref<PharaohDoor> self(this);
    StartRoutine(PropTimers::After(OpenDelay, [self] {
        // The qualified call reaches the base movement. A plain Open(true) would come back to this
        // override and start another delay, without end.
        if (PharaohDoor* door = self.Get()) door->Door::Open(true);
    }));
}

// --- SunMoonDoor ---

void SunMoonDoor::SetStat(int32_t index, bool status) {
    // isOpen has two entries, so this bound protects the write below. The glow list may be
    // shorter: the status is then stored without a glow to light.
    if (index < 0 || index > 1) return;
    if (static_cast<size_t>(index) < glow.size())
        if (engine::SceneObject* g = glow[static_cast<size_t>(index)].Get()) g->SetActive(status);
    isOpen[static_cast<size_t>(index)] = status;
}

void SunMoonDoor::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    // The base gets no text, because this door's text holds glows and not a lock count. It runs
    // first, as the subtraction below works on the count it leaves: 2 configured with one glow lit
    // leaves 1.
    Door::Init(logical, propEntity, std::nullopt);
    if (data && !data->empty()) {
        const std::vector<std::string> parts = PropContacts::Fields(*data);
        SetStat(0, Module::ExtendUtil::ToBool(parts[0]));
        SetStat(1, parts.size() > 1 && Module::ExtendUtil::ToBool(parts[1]));
        // The text holds only the glows: the count left is the configured one less the lit glows.
        receiveCodeOpenCount -= (isOpen[0] ? 1 : 0) + (isOpen[1] ? 1 : 0);
        if (isOpen[0] && isOpen[1]) Door::Open(false);
    }
}

std::optional<std::string> SunMoonDoor::writeData() const { return std::string(BoolText(isOpen[0])) + "_" + BoolText(isOpen[1]); }

void SunMoonDoor::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    // On alone isn't enough when the state is restored; both glows must be lit. The base handler
    // isn't called.
    if (Is(logical, RunLogicalName::On) && isOpen[0] && isOpen[1]) Door::Open(false);
}

void SunMoonDoor::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                   const std::string& senderArg, const std::vector<std::string>& args) {
    Door::OnRunPerformance(logical, flag, sender, senderArg, args);
    // The cast gives null for a null sender or one that isn't a PropsCreator, and the glows then
    // keep their status.
    if (const auto* from = dynamic_cast<PropsCreator*>(sender)) {
        if (from->model == PropsModelName::MoonOffice) SetStat(1, true);
        else if (from->model == PropsModelName::SunOffice) SetStat(0, true);
    }
    if (!ContainStation(PropsStation::Off)) {
        // The glow objects are switched off directly and not through SetStat, so isOpen keeps its
        // values and writeData still saves them as lit.
        for (const auto& g : glow)
            if (engine::SceneObject* object = g.Get()) object->SetActive(false);
        if (Is(logical, RunLogicalName::On)) Module::EventCenter::Dispatch(EventKey::piao, std::string("2313"));
    }
}

// --- TimeDoor ---

void TimeDoor::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    // Stays empty without saved data, so the base then gets no count. With "3_True" isCross
    // becomes true and the base gets "3", the reverse of writeData.
    std::optional<std::string> count;
    if (data) {
        const std::vector<std::string> parts = PropContacts::Fields(*data);
        isCross = parts.size() > 1 && Module::ExtendUtil::ToBool(parts[1]);
        // The lock count is the first field ("1_False" reads 1).
        count = parts[0];
    }
    Door::Init(logical, propEntity, count);
    if (const Player* player = Player::player()) {
        const float speed = player->moveSpeed * player->playerAtt.runMoveK;
        // A range of 10 and a running speed of 5 give 2 seconds. A speed of zero or less keeps the
        // closing time as it was and avoids the division.
        if (speed > 0) closeDoorTime = range / speed;
    }
}

std::optional<std::string> TimeDoor::writeData() const { return std::to_string(receiveCodeOpenCount) + "_" + BoolText(isCross); }

float TimeDoor::timeScale() const {
    const float scale = Door::timeScale();
    const Player* player = Player::player();
    // Time control slows the door only until it is crossed: a base scale of 0.5 becomes 0.4 with
    // the default factor of 0.8.
    if (!isCross && player && player->ContainStation(PlayerStation::TimeCtrl)) return scale * jianhuanxishu;
    return scale;
}

void TimeDoor::DoorUpdate() {
    Door::DoorUpdate();
    // Once crossed, distance no longer matters, and the door isn't closed again from here.
    if (isCross || !isActive()) return;
    const Player* player = Player::player();
    if (!player) return;
    const engine::Vector3 at = player->transform()->position();
    const engine::Vector3 door = transform()->position();
    // The door's point is taken at the player's height, so only horizontal distance counts. With a
    // range of 10, a player 10.4 away gives 9.9 and closes the door; at 10.6 he gives 10.1 and it
    // opens again.
    const float d = engine::Vector3::Distance(at, {door.x, at.y, door.z}) - 0.5F;
    // The station tests send a command only when the state has to change, not on each update.
    if (d <= range && !ContainStation(PropsStation::Off)) CommonRun(Name(RunLogicalName::Off));
    else if (d > range && ContainStation(PropsStation::Off)) CommonRun(Name(RunLogicalName::On));
}

void TimeDoor::Open(bool withAnimator) {
    if (!withAnimator) {
        Door::Open(false);
        return;
    }
    openAudio = MoveSound;
    if (creator) creator->isGetFlag = true;
    // The portal and the obstacle are released before the panel starts, so sight and navigation
    // are clear during the whole movement.
    if (engine::OcclusionPortal* portal = occlusion()) portal->open = true;
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) obstacle->SetEnabled(false);
    PlayMoveSound();
    engine::Ref<TimeDoor> self(this);
    MovePanel(OpenHeight, openDoorTime, [self] {
        if (TimeDoor* door = self.Get()) {
            door->_isOpen = false;
            door->openTween = {};
            door->StopMoveSound();
        }
    });
    onDoorChanged().Invoke(this, "open");
}

void TimeDoorTrigger::OnTriggerEnter(engine::Collider* other) {
    TimeDoor* d = door.Get();
    if (!d || !IsPlayer(other)) return;
    // Must be set before On is run: the player stands within range here, and DoorUpdate would
    // otherwise close the door on him again.
    d->isCross = true;
    d->CommonRun(Name(RunLogicalName::On));
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::DoorOpen, std::to_string(d->id()), false);
}

// --- HddenDoor ---

void HddenDoor::Turn(bool open, bool withAnimator) {
    // The first panel turns to 90 degrees and the others to -90; closing brings them to zero. A
    // missing panel is skipped but keeps its index, so the rest don't change sides.
    for (size_t i = 0; i < door.size(); ++i) {
        engine::Transform* panel = door[i].Get();
        if (!panel) continue;
        const engine::Vector3 target = open ? engine::Vector3{0, 0, i == 0 ? 90.0F : -90.0F} : engine::Vector3::zero();
        if (!withAnimator) {
            panel->SetLocalEulerAngles(target);
            continue;
        }
        engine::Tween turn = PropTweens::LocalRotate(panel, target, tweenTime, false, gameObject()->Id());
        PropTweens::Ease(turn, curve);
    }
}

void HddenDoor::Open(bool withAnimator) { Turn(true, withAnimator); }
void HddenDoor::Close(bool withAnimator) { Turn(false, withAnimator); }

void HddenDoor::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                              const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    // Restoring snaps the panels into place, while OnRunPerformance swings them; names other than
    // On and Off do nothing in either.
    if (Is(logical, RunLogicalName::On)) Open(false);
    else if (Is(logical, RunLogicalName::Off)) Close(false);
}

void HddenDoor::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                 const std::string& senderArg, const std::vector<std::string>& args) {
    (void)flag;
    (void)sender;
    (void)senderArg;
    (void)args;
    if (Is(logical, RunLogicalName::On)) Open(true);
    else if (Is(logical, RunLogicalName::Off)) Close(true);
}

}  // namespace Game

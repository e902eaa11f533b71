/*
 * Runs a merchant prop that trades while no monster is near and in sight, and leaves when one is.
 * Update calls Watch, which asks SeesMonsterNear and then calls ExitBattle or EnterBattle; both
 * are cheap to repeat because isInGame makes each act only on a change of state. The same flag
 * decides whether the player can open the store. Being hurt also triggers the exit, and the "Show"
 * logical forces the merchant back at once. Sounds played on leaving and returning carry a shared
 * key so that the player's death can stop them.
 */
#include "game/progression/Jessica.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/physics/Physics.h"
#include "framework/audio/AudioPlay.h"
#include "framework/events/EventCenter.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropsCreator.h"
#include "game/level/PropTimers.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game {

namespace {
constexpr const char* ShopLayer = "Shop";
constexpr const char* ShowLogical = "Show";

// Parsed once and shared: PlayTagged marks sounds with this key and the death listener finds them
// by it, so both must use the same one.
const Module::ObjectKey& SoundKey() {
    static const Module::ObjectKey key = Module::ObjectKey::FromText(Jessica::AudioId);
    return key;
}

// Waits PoseSeconds, picks idle pose 0 or 1 and fires "style", for as long as it runs.
engine::Routine Poses(engine::Ref<Jessica> self) {
    while (true) {
        co_await engine::WaitForSeconds(Jessica::PoseSeconds);
        Jessica* merchant = self.Get();
        // The merchant may be destroyed during the wait, so the Ref is resolved after it and the
        // routine ends itself when nothing is left.
        if (!merchant) co_return;
        if (engine::Animator* animator = merchant->animator.Get()) {
            // The upper bound is excluded, giving 0 or 1. The number is set before the trigger so
            // that the transition it starts already sees the new pose.
            animator->SetInteger("idleStye", engine::Random::Range(0, 2));
            animator->SetTrigger("style");
        }
    }
}
}  // namespace

// A local static is built on first use, so the list exists whichever code asks for it first.
std::vector<engine::Ref<Jessica>>& Jessica::allJessica() {
    static std::vector<engine::Ref<Jessica>> all;
    return all;
}

void Jessica::Register() {
    engine::ComponentRegistry::Register<Jessica>("Jessica")
        .Field("jessicaType", &Jessica::jessicaType)
        .Field("animator", &Jessica::animator)
        .Field("alertRadius", &Jessica::alertRadius)
        .Field("eye", &Jessica::eye)
        .Field("skinMesh", &Jessica::skinMesh)
        .Field("gun", &Jessica::gun)
        .Field("audio", &Jessica::audio);
}

int32_t Jessica::ActiveLayer() const { return engine::LayerMask::NameToLayer(ShopLayer); }

void Jessica::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    PropsBase::Init(logical, propEntity, data);
    monsterCtrl = MonsterCtrl::Current();
    isInGame = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("enter");
    auto& all = allJessica();
    const engine::ObjectId id = Id();
    // Init may run again on the same object; comparing ids keeps it to one entry in the list.
    if (std::none_of(all.begin(), all.end(), [id](const engine::Ref<Jessica>& j) { return j.Id() == id; }))
        all.push_back(engine::Ref<Jessica>(this));
    // The handler captures nothing, so it cannot touch a destroyed merchant. It stops every sound
    // with the shared key, including those of other merchants.
    m_deathListener = Module::EventCenter::Subscribe(EventKey::OnPlayerDeath, [] {
        Module::AudioPlay::StopAudio([](const Module::AudioPlay& play) { return play.ID() == SoundKey(); });
    });
}

bool Jessica::OnInteractive() {
    // A merchant that has left refuses at once, even while its skin is still visible during the
    // hide delay.
    if (!isInGame) return false;
    Module::UIController::Instance().Open(StoreWindow, Module::UITweenType::None, {jessicaType, audio.Get()});
    const auto type = jessicaType != 0 ? Module::AnalyticsType::OpenHideJessica : Module::AnalyticsType::OpenJessica;
    // Without a creator the event goes out with an empty text in place of the id.
    Module::AnalyticsEvent::SendEvent(type, creator ? std::to_string(creator->id) : std::string(), true);
    return true;
}

void Jessica::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                            const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    if (logical != ShowLogical) return;
    // Fully present: a pending hide would leave a tradable merchant nobody can see.
    if (m_hideRoutine) StopRoutine(m_hideRoutine);
    // An empty handle means no hide is waiting, which is what the tests before StopRoutine rely
    // on.
    m_hideRoutine = {};
    SetSkin(true);
    isInGame = true;
}

void Jessica::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                               const std::string& senderArg, const std::vector<std::string>& args) {
    (void)logical;
    (void)flag;
    (void)sender;
    (void)senderArg;
    (void)args;
}

void Jessica::OnPropsDestroy() {
    m_deathListener.Reset();
    auto& all = allJessica();
    const engine::ObjectId id = Id();
    // Also sweeps out entries whose object is already gone, not just this one.
    all.erase(std::remove_if(all.begin(), all.end(), [id](const engine::Ref<Jessica>& j) { return !j || j.Id() == id; }), all.end());
}

Module::Damage Jessica::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    (void)attacker;
    // A hit only drives the merchant away; the damage is handed back unchanged.
    ExitBattle();
    return damage;
}

void Jessica::OnEnable() { m_poseRoutine = StartRoutine(Poses(engine::Ref<Jessica>(this))); }

void Jessica::Update() {
    if (isActive()) Watch();
}

void Jessica::Watch() {
    if (SeesMonsterNear()) ExitBattle();
    else EnterBattle();
}

bool Jessica::SeesMonsterNear() const {
    // With no monster controller the answer is no monster, so Watch takes the EnterBattle path.
    if (!monsterCtrl) return false;
    const engine::Transform* from = eye.Get();
    const engine::Vector3 here = transform()->position();
    // Over a copy: nothing here changes the list, but a monster's death may.
    const std::vector<engine::Ref<Monster>> monsters = monsterCtrl->exitMonster;
    for (const engine::Ref<Monster>& ref : monsters) {
        const Monster* monster = ref.Get();
        if (!monster) continue;
        const float distance = engine::Vector3::Distance(monster->transform()->position(), here);
        // The radius test comes first and spares the raycast. With a radius of 10, a monster at 12
        // is skipped; one at 6 goes on to the sight test.
        if (distance > alertRadius) continue;
        // Sight runs from eye to eye where those are set, and falls back to the plain positions
        // otherwise, while the distance is taken between the two bodies.
        const engine::Vector3 origin = from ? from->position() : here;
        const engine::Transform* target = monster->eye ? monster->eye->transform() : monster->transform().Get();
        const engine::Vector3 direction = (target->position() - origin).normalized();
        // The ray tests only the obstacle mask and ends at the monster's distance. No hit means a
        // clear view, so the first visible monster settles it; a hit means this one is hidden and
        // the loop tries the next.
        if (!engine::Physics::Raycast(origin, direction, distance, static_cast<uint32_t>(MaskLayer::obstacal()))) return true;
    }
    return false;
}

void Jessica::ExitBattle() {
    // Watch calls this on each update while a monster is in sight; without this test the trigger
    // and the sound would repeat and hideTime would keep going back to zero.
    if (!isInGame) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    isInGame = false;
    hideTime = 0;
    engine::Ref<Jessica> self(this);
    if (m_hideRoutine) StopRoutine(m_hideRoutine);
    // The skin stays for HideSkinSeconds so that the exit animation can be seen. The delayed call
    // holds a Ref, as the merchant may be destroyed before it fires.
    m_hideRoutine = StartRoutine(PropTimers::After(HideSkinSeconds, [self] {
        if (Jessica* merchant = self.Get()) merchant->HideSkin();
    }));
    // Stops the idle poses, whose "style" trigger could otherwise interrupt the exit.
    if (m_poseRoutine) StopRoutine(m_poseRoutine);
    m_poseRoutine = {};
    PlayTagged(FlySound);
}

void Jessica::EnterBattle() {
    if (isInGame) return;
    // Time adds up only on updates without a visible monster, and a monster that reappears pauses
    // it rather than clearing it: 2 clear seconds, an interruption, then 1 more make 3. ExitBattle
    // resets it when the merchant next leaves.
    hideTime += Module::TimeHelper::deltaTime();
    if (hideTime < ReturnSeconds) return;
    SetSkin(true);
    isInGame = true;
    PlayTagged(FallSound);
}

void Jessica::HideSkin() {
    // The routine is finishing, so its handle is cleared before anything could try to stop it.
    m_hideRoutine = {};
    SetSkin(false);
}

void Jessica::PlayTagged(const char* sound) const {
    // PlayOneShot may return null, in which case there is nothing to tag.
    if (const Module::AudioPlayPtr play = Module::AudioPlay::PlayOneShot(sound, audio.Get())) play->SetID(SoundKey(), AudioId);
}

void Jessica::SetSkin(bool shown) {
    // Switches only the skin object; the merchant itself stays active, so Update keeps running and
    // can bring it back.
    if (engine::SceneObject* skin = skinMesh.Get()) skin->SetActive(shown);
}

}  // namespace Game

/*
 * Runs the player's part of a battle as steps that are prepared in one call and carried out later.
 * StartBattle prepares loading and the game UI, OnNodeEnter the placing and the first-game
 * cut-scene, and OnTaskResult the ending. A finished step empties its own field and reports its
 * name through ReportChainStep, also when it had nothing to work on, so the chain is not left
 * waiting. LoadPlayer sets the player reference that the later steps and the event handlers look
 * up. The fire and death counters are raised by events and kept through Save and ReadSave.
 */
#include "game/player/PlayerCtrl.h"

#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/ObjectKey.h"
#include "framework/data/LocalSave.h"
#include "framework/events/EventCenter.h"
#include "framework/shell/GameScene.h"
#include "framework/time/Async.h"
#include "framework/ui/Loading.h"
#include "framework/ui/TimelineController.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/ChainReport.h"
#include "game/level/EventKey.h"
#include "game/level/NodeParent.h"
#include "game/level/TaskNode.h"
#include "game/level/TimelineCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/CameraCtrl.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerCreator.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

// Holds the controller constructed last, which Current returns; null when there is none.
PlayerCtrl*& Slot() {
    static PlayerCtrl* current = nullptr;
    return current;
}

constexpr float kCoverWait = 1;
constexpr float kResultFade = 0.25f;
// Loading is opened and closed under this one key in two separate steps, so both must use the same
// text.
constexpr const char* kEndLoadingKey = "EndAnim";
constexpr const char* kEndScene = "EndScene";
constexpr const char* kEndTimelineObject = "EndTimeline";
constexpr const char* kEndMusic = "BGM_aiji";

void SetMover(Player* player, bool enabled) {
    if (engine::CharacterController* mover = player ? player->characterController.Get() : nullptr) mover->SetEnabled(enabled);
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by then.
engine::Routine WaitRealThen(float seconds, std::function<void()> then) {
    co_await Module::Async::WaitforSecondsRealTime(seconds);
    then();
}

// A step of the end sequence: `work` gets the call that moves the sequence on.
std::shared_ptr<Module::RunTimeAction> EndStep(const std::shared_ptr<Module::RunTimeSequence>& sequence,
                                               std::function<void(std::function<void()>)> work) {
    // The sequence owns its actions, so an action holding the sequence strongly would form a cycle
    // that is never freed. If the sequence is gone when the work finishes, the call does nothing.
    std::weak_ptr<Module::RunTimeSequence> weak = sequence;
    return std::make_shared<Module::RunTimeAction>([weak, work = std::move(work)] {
        work([weak] {
            if (auto s = weak.lock()) s->NextAction();
        });
    });
}

}  // namespace

PlayerCtrl::Entry& PlayerCtrl::entry() {
    static Entry slot;
    return slot;
}

PlayerCtrl::PlayerCtrl() { Slot() = this; }

PlayerCtrl::~PlayerCtrl() {
    // When a newer controller has already taken the slot, destroying the older one must not clear
    // it.
    if (Slot() == this) Slot() = nullptr;
}

PlayerCtrl* PlayerCtrl::Current() { return Slot(); }

// Gives the address of the field itself, so the caller sees whether a step is pending at that
// moment. The match is exact, letter case included, and an unknown name gives null.
std::shared_ptr<Module::RunTimeAction>* PlayerCtrl::StepField(std::string_view field) {
    if (field == "loadPlayer") return &loadPlayer;
    if (field == "bronPlayer") return &bronPlayer;
    if (field == "bronAnim") return &bronAnim;
    if (field == "openGameUi") return &openGameUi;
    if (field == "endAction") return &endAction;
    return nullptr;
}

// ---- phases ----

void PlayerCtrl::StartBattle(EnterNodeType enterType) {
    m_enterType = enterType;
    // Without a saved text this passes an empty string, which ReadSave ignores, so the counters
    // keep their values.
    if (enterType == EnterNodeType::FromSave) ReadSave(Module::LocalSave::Read(*this).value_or(""));
    loadPlayer = std::make_shared<Module::RunTimeAction>([this, enterType] { LoadPlayer(enterType); });
    openGameUi = std::make_shared<Module::RunTimeAction>([this] { OpenGameUi(); });
    // The handlers capture this, so the subscriptions are held in members and released in
    // ExitBattle. The player is looked up when the event arrives, which lets them be set up before
    // it has loaded.
    m_getWeapon = Module::EventCenter::Subscribe(EventKey::OnGetWeapon, [this](int32_t id) {
        if (Player* p = player.Get()) p->GetWeapon(id);
    });
    m_upgrade = Module::EventCenter::Subscribe(EventKey::OnWeaponUpgrade, [this](int32_t id, int32_t up) {
        if (Player* p = player.Get()) p->WeaponUpgrade(id, up);
    });
    m_death = Module::EventCenter::Subscribe(EventKey::OnPlayerDeath, [this] { ++deathCount; });
    m_fire = Module::EventCenter::Subscribe(EventKey::OnWeaponFire, [this](Weapon*) { ++fireCount; });
}

void PlayerCtrl::OnNodeEnter(NodeBase* node, EnterNodeType enterType) {
    // For these two ways of entering, the player is not placed again and no step is prepared.
    if (enterType == EnterNodeType::NextNode || enterType == EnterNodeType::SkipNode) return;
    // The step keeps the bare node pointer, so the node must still exist when it runs.
    bronPlayer = std::make_shared<Module::RunTimeAction>([this, node, enterType] { BronPlayer(node, enterType); });
    // The cut-scene needs both a first game and an absent key. BronAnim stores the key with value
    // 0, so it is the key's presence that counts, not its value.
    const bool firstGame = entry().firstGame && entry().firstGame();
    if (firstGame && !Module::LocalFileMgr::ContainKey(SuxingKey))
        bronAnim = std::make_shared<Module::RunTimeAction>([this] { BronAnim(); });
}

void PlayerCtrl::OnTaskResult(bool result) {
    endAction = std::make_shared<Module::RunTimeAction>([this, result] { EndAction(result); });
}

void PlayerCtrl::ExitBattle(OutGameStation station) {
    (void)station;
    m_getWeapon = {};
    m_upgrade = {};
    m_death = {};
    m_fire = {};
    if (Player* p = player.Get()) {
        // Takes out the two cameras that LoadPlayer added before CameraCtrl is reset.
        if (GameCameraCtrl* rig = p->cameraCtrl.Get()) {
            CameraCtrl::RemoveCamera(rig->evCamera.Get());
            CameraCtrl::RemoveCamera(rig->pCamera.Get());
        }
    }
    CameraCtrl::Reset();
}

void PlayerCtrl::Save() {
    if (const GameWeaponManager* rig = GameWeaponManager::Current()) {
        // The list is copied so that a change to ownWeapon while a weapon saves cannot invalidate
        // the loop.
        const std::vector<engine::Ref<Weapon>> owned = rig->ownWeapon;
        for (const engine::Ref<Weapon>& w : owned)
            if (Weapon* weapon = w.Get()) weapon->Save();
    }
    if (Player* p = player.Get()) p->Save();
    Module::LocalSave::Write(*this);
}

// ---- steps ----

void PlayerCtrl::LoadPlayer(EnterNodeType enterType) {
    engine::Transform* root = BattleController::HasInstance() ? BattleController::Instance().heroRoot() : nullptr;
    Module::AssetLoad::LoadGameObject<Player>(prefabPath, root, std::function<void(Player*)>([this, enterType](Player* p) {
        loadPlayer.reset();
        // The step still reports after a failed load. The player reference stays unset, and
        // BronPlayer then skips its work.
        if (!p) {
            Module::GameDebug::LogError("PlayerCtrl: the player model did not load");
            ReportChainStep("LoadPlayer");
            return;
        }
        player = engine::Ref<Player>(p);
        // The player stays hidden through its setup; BronPlayer shows it once it stands in place.
        p->gameObject()->SetActive(false);
        p->Init();
        if (GameWeaponManager* rig = GameWeaponManager::Current()) {
            const bool readData = enterType == EnterNodeType::FromSave;
            const std::vector<engine::Ref<Weapon>> weapons = rig->weaponList;
            for (const engine::Ref<Weapon>& ref : weapons) {
                Weapon* w = ref.Get();
                if (!w) continue;
                // The weapons in the list are initialised whether owned or not. Those whose entity
                // says isGet then also join ownWeapon and a slot, and take their level from the
                // entity. Saved data is read just for a start from a save.
                w->Init(p, readData);
                const auto& entities = WeaponManager::weaponAllEntitys();
                const auto it = entities.find(w->weaponID);
                if (it == entities.end() || !it->second || !it->second->isGet()) continue;
                rig->ownWeapon.emplace_back(w);
                rig->AddToSolt(w);
                w->level = it->second->level;
            }
            // The default weapon is handled apart from the list and does not read saved data, even
            // when the battle starts from a save.
            if (Weapon* empty = rig->defualtWeapon.Get()) empty->Init(p, false);
        }
        if (GameCameraCtrl* cams = p->cameraCtrl.Get()) {
            CameraCtrl::AddCamera(cams->pCamera.Get(), 0);
            CameraCtrl::AddCamera(cams->evCamera.Get(), 0);
        }
        ReportChainStep("LoadPlayer");
    }));
}

void PlayerCtrl::BronPlayer(NodeBase* node, EnterNodeType enterType) {
    Player* p = player.Get();
    if (!p) {
        bronPlayer.reset();
        ReportChainStep("BronPlayer");
        return;
    }
    // The character controller is off while the transform is written directly, and comes back on
    // after the player is shown and OnPlayerComplete has gone out.
    SetMover(p, false);
    const auto* task = dynamic_cast<TaskNode*>(node);
    const NodeParent* parent = task ? task->nodeParent.Get() : nullptr;
    // The place comes from the creator of the task node's parent. If the node is of another type,
    // or the parent or creator is absent, the player keeps its present position.
    if (const PlayerCreator* creator = parent ? parent->playerCreator() : nullptr) {
        p->transform()->SetPosition(creator->transform()->position());
        p->transform()->SetRotation(creator->transform()->rotation());
    }
    p->gameObject()->SetActive(true);
    p->ShowPlayer(enterType);
    // EndAction turns this listener on again when it hides the player after a win.
    if (engine::AudioListener* listener = Module::AudioPlay::defaultListener()) listener->SetEnabled(false);
    Module::EventCenter::Dispatch(EventKey::OnPlayerComplete);
    SetMover(p, true);
    // A player can arrive here with no health left, for instance at hp 0; it then enters the Death
    // state and waits for revival instead of playing on.
    if (p->hp <= 0) {
        p->AddStation(PlayerStation::Death);
        p->WaitAlive();
    }
    bronPlayer.reset();
    ReportChainStep("BronPlayer");
}

void PlayerCtrl::BronAnim() {
    Player* p = player.Get();
    // Both marks are set before the cut-scene starts, so one that is cut short is not prepared
    // again at the next node.
    if (entry().clearFirstGame) entry().clearFirstGame();
    Module::LocalFileMgr::SetInt(SuxingKey, 0);
    auto done = [this] {
        bronAnim.reset();
        ReportChainStep("BronAnim");
    };
    if (!p) {
        done();
        return;
    }
    p->PlayStoryTimeline(SuxingStory, done);
}

void PlayerCtrl::OpenGameUi() {
    Module::UIController::Instance().Open("GameUI", Module::UITweenType::Fade);
    // The field is emptied before the report, so whoever reacts to the report finds the step
    // finished.
    openGameUi.reset();
    ReportChainStep("openGameUi");
}

void PlayerCtrl::EndAction(bool win) {
    // Without a controller, procedure or mission the difficulty falls back to Normal, which leaves
    // out the Nightmare steps.
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    const Mission* mission = procedure ? procedure->mission : nullptr;
    const GameDifficulte difficulte = mission ? mission->difficulte() : GameDifficulte::Normal;
    // The member keeps the sequence alive between steps, since the steps themselves hold it
    // weakly. A win on Nightmare runs five steps, another win three, and a loss just the result
    // screen.
    m_endSequence = std::make_shared<Module::RunTimeSequence>();
    const std::shared_ptr<Module::RunTimeSequence> sequence = m_endSequence;
    sequence->OnComplete([this] {
        endAction.reset();
        ReportChainStep("EndAction");
    });
    if (win) {
        sequence->Add(EndStep(sequence, [this](std::function<void()> next) {
            // The screen goes black before the UI and the player are hidden, so their vanishing is
            // not seen.
            WaitRealThen(kCoverWait, [this, next] {
                if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->Black();
                if (auto ui = Module::UIController::Instance().Get("GameUI"))
                    if (engine::SceneObject* go = ui->gameObject()) go->SetActive(false);
                if (Player* p = player.Get()) p->gameObject()->SetActive(false);
                if (engine::AudioListener* listener = Module::AudioPlay::defaultListener()) listener->SetEnabled(true);
                next();
            });
        }));
        sequence->Add(EndStep(sequence, [difficulte](std::function<void()> next) {
            TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
            if (!system) {
                next();
                return;
            }
            // With no timeline system or no timeline for this difficulty the step moves on at
            // once; otherwise the timeline calls next when it is done.
            system->GetEndTimeline(difficulte, [next](Module::TimelineController* timeline) {
                if (!timeline) {
                    next();
                    return;
                }
                timeline->Play(nullptr, nullptr, next, {});
            });
        }));
    }
    if (win && difficulte == GameDifficulte::Nightmare) {
        sequence->Add(EndStep(sequence, [](std::function<void()> next) {
            Module::Loading::Open("", kEndLoadingKey);
            // The next step searches the loaded scene, so the sequence moves on from the load
            // callback and not right after the call.
            Module::GameScene::Load(kEndScene, [next](auto&&...) { next(); });
        }));
        sequence->Add(EndStep(sequence, [](std::function<void()> next) {
            // The cut-scene object may hide itself until it plays, so inactive ones count too.
            Module::TimelineController* timeline = nullptr;
            if (const engine::World* world = engine::World::Current())
                for (Module::TimelineController* candidate : world->FindObjectsOfType<Module::TimelineController>(true))
                    if (candidate->gameObject()->name() == kEndTimelineObject) {
                        timeline = candidate;
                        break;
                    }
            if (timeline) {
                Module::AudioPlay::PlayBackGroundMusic(kEndMusic);
                timeline->Play(nullptr, nullptr, next, {});
            }
            // The loading screen closes after the timeline has been started, so the scene is not
            // shown idle first. Without a timeline nothing else would call next, so it is called
            // here.
            Module::Loading::Close("", kEndLoadingKey);
            if (!timeline) next();
        }));
    }
    // The result screen receives next as its argument, so the sequence completes, and endAction is
    // reported, when that screen calls it.
    sequence->Add(EndStep(sequence, [win](std::function<void()> next) {
        Module::UIController::Instance().Open(win ? "SuccessUI" : "FailUI", Module::UITweenType::Fade,
                                              Module::UIArgs{std::function<void()>(next)});
        if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->Close(kResultFade);
    }));
    // Started last, once the steps and the completion handler are in place.
    sequence->NextAction();
}

// ---- queries ----

int32_t PlayerCtrl::BulletCount(int32_t id) const {
    // No weapon rig or an unknown id gives 0, the same answer as an empty weapon.
    const GameWeaponManager* rig = GameWeaponManager::Current();
    const Weapon* w = rig ? rig->FindWeapon(id) : nullptr;
    return w ? w->bulletCount : 0;
}

int32_t PlayerCtrl::BulletBagCount(int32_t id) const {
    // The bag count belongs to the bullet entity, not the weapon, so the entity list is searched
    // for the first bullet whose weapon has this id. Entities of other kinds fail the cast and are
    // passed over.
    for (const auto& entity : PropEntity::entityList()) {
        auto* bullet = dynamic_cast<BulletEntity*>(entity.get());
        Weapon* w = bullet ? bullet->weapon() : nullptr;
        if (w && w->weaponID == id) return bullet->bagCount();
    }
    return 0;
}

Module::GameAttribute PlayerCtrl::WeaponAttribute(int32_t id) const {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    const Weapon* w = rig ? rig->FindWeapon(id) : nullptr;
    return w ? w->weaponAttribute : Module::GameAttribute{};
}

// ---- save ----

std::string PlayerCtrl::GetWriteDate() { return std::to_string(fireCount) + "|" + std::to_string(deathCount); }

// Reads what GetWriteDate writes: "12|3" gives 12 shots and 3 deaths. A part that does not parse
// becomes 0, while a text without the bar, such as "12", sets the shots and leaves deathCount
// alone.
void PlayerCtrl::ReadSave(std::string_view text) {
    if (text.empty()) return;
    const size_t bar = text.find('|');
    fireCount = Module::ExtendUtil::TryParseInt(text.substr(0, bar)).value_or(0);
    if (bar != std::string_view::npos) deathCount = Module::ExtendUtil::TryParseInt(text.substr(bar + 1)).value_or(0);
}

}  // namespace Game

// The player's burning, death and save entry.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/ObjectKey.h"
#include "framework/data/LocalSave.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/Async.h"
#include "engine/physics/CharacterController.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/data/DataMgr.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UIController.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapBag.h"
#include "game/level/BattleController.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/EventKey.h"
#include "game/level/NodeParent.h"
#include "game/level/TaskNode.h"
#include "game/monsters/Monster.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerCreator.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

constexpr float kBurnTime = 5;
constexpr float kBurnInterval = 0.1f;
constexpr int32_t kBurnHurtKind = 3;
constexpr float kDeathHold = 1.4f;
constexpr float kAnswerHold = 0.3f;
constexpr float kRevivedText = 4;
constexpr float kReviveFade = 0.25f;
constexpr int32_t kReliveOfferKey = 33006;
constexpr const char* kDeathPauseKey = "PlayerDeath";
constexpr const char* kReliveIcon = "kanguanggao";

BattleProcedure* Procedure() { return BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr; }

// Null outside a running battle or before a node is current. Callers then skip the work that
// depends on the node.
TaskNode* CurrentNode() {
    BattleProcedure* procedure = Procedure();
    return procedure ? procedure->currentNode : nullptr;
}

PlayerCreator* NodeCreator() {
    TaskNode* node = CurrentNode();
    NodeParent* root = node ? node->nodeParent.Get() : nullptr;
    return root ? root->playerCreator() : nullptr;
}

std::string Text(const char* key) { return Module::Language::GetContent(key); }

engine::Routine WaitAliveRoutine(engine::Ref<Player> self, Module::ObjectKey owner) {
    Player* player = self.Get();
    if (!player) co_return;
    if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->Black();
    if (BattleProcedure* procedure = Procedure()) procedure->OnPlayerDead();
    // Has to be set before the box opens, because the answers clear it. Set later, it could
    // overwrite an answer and leave the wait below without an end.
    player->waitAD = true;
    if (const PlayerCreator* creator = NodeCreator()) {
        engine::CharacterController* mover = player->characterController.Get();
        // The mover is off while the position is written directly, and comes back on once the new
        // pose is in place.
        if (mover) mover->SetEnabled(false);
        player->transform()->SetPosition(creator->transform()->position());
        player->transform()->SetRotation(creator->transform()->rotation());
        if (mover) mover->SetEnabled(true);
    }
    // Continue in ResurgenceRoutine must use this same key to lift the pause. The waits below
    // count real time, so they run on while the battle is paused.
    if (BattleController::HasInstance()) BattleController::Instance().Pause(kDeathPauseKey);
    player->OpenRelifePop();
    // Also ends when the player is destroyed; otherwise the routine would wait for an answer that
    // nobody can give.
    co_await Module::Async::WaitUntil([self] { return !self.Get() || !self.Get()->waitAD; }, owner);
    co_await Module::Async::WaitforSecondsRealTime(kAnswerHold, owner);
    // The pointer is fetched again after each wait, since the player may have been destroyed while
    // the routine was suspended.
    player = self.Get();
    if (!player) co_return;
    if (player->hp > 0) {
        if (BlackMaskChange* mask = BlackMaskChange::Instance()) mask->ShowText();
        co_await Module::Async::WaitforSecondsRealTime(kRevivedText, owner);
        player = self.Get();
        if (!player) co_return;
    }
    player->Resurgence();
}

// Common exit for both answers. It lifts the death pause, then either puts the player back into
// the run or reports the task as failed, depending on hp.
engine::Routine ResurgenceRoutine(engine::Ref<Player> self, Module::ObjectKey owner) {
    Player* player = self.Get();
    if (!player) co_return;
    player->inTimeline = false;
    co_await Module::Async::WaitForEndOfFrame(owner);
    player = self.Get();
    if (!player) co_return;
    if (BattleController::HasInstance()) BattleController::Instance().Continue(kDeathPauseKey);
    BlackMaskChange* mask = BlackMaskChange::Instance();
    if (player->hp > 0) {
        // A saveRun hook, when set, replaces the battle controller's own save; OnPlayerDeath makes
        // the same choice. This save runs after hp was restored, so it records the living player.
        if (Player::hooks().saveRun) {
            Player::hooks().saveRun();
        } else if (BattleController::HasInstance()) {
            BattleController::Instance().Save(SaveFlag::None);
        }
        // OnPlayerDeath stopped the music, so a revival has to start the node's track again. A
        // node without a track stays silent.
        if (const TaskNode* node = CurrentNode(); node && !node->nodeSetting.bgm.empty())
            Module::AudioPlay::PlayBackGroundMusic(node->nodeSetting.bgm);
        // Clears the Death station set by DeathAnimation or by the monster's kill scene. After a
        // refused revival it stays on.
        player->RemoveStation(PlayerStation::Death);
        if (Weapon* weapon = player->currentWeapon.Get()) {
            weapon->TakeOut();
            player->cameraFllowTrans = weapon->cameraPoint;
        }
        if (engine::Animator* body = player->timelineAnim.Get()) body->gameObject()->SetActive(false);
        if (mask) mask->Close(kReviveFade);
        if (PlayerCreator* creator = NodeCreator()) creator->TrySendEvent(SendEventCondition::Dead, {});
    } else {
        if (BattleProcedure* procedure = Procedure()) procedure->OnTaskResult(false);
        if (mask) mask->Close(0);
    }
}

// A float in the invariant general form: '.', at most 7 significant digits.
std::string FloatText(float v) { return Module::NumberFormat::FormatFloating(v, true, "").value_or("0"); }

// Holds the fall for 1.4 s of real time, then gives the camera back to the weapon, re-enables what
// DeathAnimation switched off in the UI controller, and goes on to the revival question.
engine::Routine DeathAnimationRoutine(engine::Ref<Player> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(kDeathHold, owner);
    Player* player = self.Get();
    if (!player) co_return;
    Weapon* weapon = player->currentWeapon.Get();
    player->cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
    Module::UIController::Instance().SetCanPhysiceback(true);
    player->WaitAlive();
}

}  // namespace

// The incoming damage is ignored: each burn uses the same fixed amount of 1, built here. The clock
// is created on the first burn and reused by later ones.
void Player::AddFireBuff(Module::Damage damage) {
    (void)damage;
    fireDamage = Module::Damage::GetPlayerDamage({Module::DamageInfo::None, 1}, {}, Module::WeaponType{});
    if (!fireBuffClock) {
        fireBuffClock = Module::Clock::Create(kBurnTime);
        // The clock is kept in a member and restarted for the next burn, so it must outlive its
        // own end.
        fireBuffClock->SetAutoKill(false);
        // The burn stands still while the game is paused, so no pause window burns the player.
        fireBuffClock->SetIgnorePause(false);
        fireBuffClock->SetInterval(kBurnInterval);
        fireBuffClock->onInterval.Add([self = engine::Ref<Player>(this)](int32_t) {
            if (Player* p = self.Get()) p->FireTick();
        });
    }
    // Being hit by fire again during a burn neither extends nor restarts it. A new burn ticks at
    // once and then at each interval; a length of 5 at steps of 0.1 spans 50 intervals.
    if (fireBuffClock->isActive()) return;
    fireBuffClock->Restart();
    FireTick();
}

// Burning names no attacker. If that null reaches OnPlayerDeath as the target, the cast there
// fails and the plain death animation is played.
void Player::FireTick() { OnHurt(nullptr, fireDamage, kBurnHurtKind, 0, false); }

// Start of the death path. Both branches, the monster's kill scene and the plain animation, end in
// WaitAlive, which asks about revival.
void Player::OnPlayerDeath(Module::ITarget* target, bool canExc) {
    ChangeStrength(playerAtt.strength);
    Module::AudioPlay::StopPlayBGM();
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::PlayerDead, "", true);
    Module::EventCenter::Dispatch(EventKey::OnPlayerDeath);
    if (hooks().saveRun) {
        hooks().saveRun();
    } else if (BattleController::HasInstance()) {
        BattleController::Instance().Save(SaveFlag::None);
    }
    // Keeps stealth kills, executions and escapes from starting while the player is dying, as each
    // of them returns early when this is set.
    inTimeline = true;
    // The kill scene needs a monster as the killer and canExc false. Any other target, null
    // included, gets the plain animation.
    if (auto* monster = dynamic_cast<Monster*>(target); monster && !canExc) {
        PlayerDeathTimeline(monster);
    } else {
        DeathAnimation();
    }
}

void Player::DeathAnimation() {
    // Switched off for the length of the fall; DeathAnimationRoutine switches it on again after
    // its hold.
    Module::UIController::Instance().SetCanPhysiceback(false);
    Module::AudioPlay::PlayOneShot(DeathAudio, transform()->position());
    AddStation(S::Death);
    TurnHeadToRest();
    if (Weapon* weapon = currentWeapon.Get()) weapon->TakeBack();
    if (engine::Animator* body = timelineAnim.Get()) {
        body->gameObject()->SetActive(true);
        body->CrossFadeInFixedTime("Death", 0.1f);
    }
    cameraFllowTrans = timelineCamTrans;
    DeathAnimationRoutine(engine::Ref<Player>(this), Module::ObjectKey(gameObject()));
}

void Player::WaitAlive() { WaitAliveRoutine(engine::Ref<Player>(this), Module::ObjectKey(gameObject())); }

void Player::Resurgence() { ResurgenceRoutine(engine::Ref<Player>(this), Module::ObjectKey(gameObject())); }

// One slot shared by the whole program, created on first use. When filled, it takes the place of
// the reward bag in OpenRelifePop and must call back with true to revive the player.
std::function<void(std::function<void(bool)>)>& Player::reliveOffer() {
    static std::function<void(std::function<void(bool)>)> offer;
    return offer;
}

void Player::OpenRelifePop() {
    const engine::Ref<Player> self(this);
    Module::SpriteLoader::LoadIcon(kReliveIcon, [self](std::shared_ptr<engine::Sprite> icon) {
        // The icon arrives through a callback, so the player may be gone by then and no box is
        // opened.
        if (!self.Get()) return;
        auto watch = [self] {
            auto answered = [self](bool success) {
                Player* player = self.Get();
                if (!player || !success) return;  // a failed offer leaves the box open for another try
                // Hp is raised before waitAD is cleared, because WaitAliveRoutine reads hp as the
                // answer once the wait ends. In the other order a paid revival could be taken for
                // a refusal.
                player->ChangeHp(player->maxHp);
                player->waitAD = false;
                Module::CommonPopup::Close();
            };
            if (reliveOffer()) {
                reliveOffer()(answered);
                return;
            }
            // A setting that is not a number gives id 0. If no bag of the right kind is found, the
            // error is logged and waitAD stays set, so the player can still choose the other
            // option.
            const int32_t id = Module::ExtendUtil::TryParseInt(Module::DataMgr::CommonData(kReliveOfferKey)).value_or(0);
            auto bag = std::dynamic_pointer_cast<IapBag>(Commercialize::GetRewardBag(id));
            if (!bag) {
                Module::GameDebug::LogError("Player: no revival offer");
                return;
            }
            bag->GetReward([answered](const IapResultPtr& result) { answered(result && result->result == IapResultMessage::Success); },
                           IapRewardFlag::None);
        };
        auto decline = [self] {
            Module::CommonPopup::Close();
            if (Player* player = self.Get()) player->OpenSecPop();
        };
        Module::CommonPopup::PopupNoClose(Text("701"), Text("705"), nullptr,
                                          {Module::PupupOption(decline, Text("707")), Module::PupupOption(watch, Text("706"), icon)});
    });
}

// Second question after a refusal. Going back reopens the first box, and the two can alternate
// freely, since only giving up or a successful offer clears waitAD.
void Player::OpenSecPop() {
    const engine::Ref<Player> self(this);
    auto back = [self] {
        if (Player* player = self.Get()) player->OpenRelifePop();
    };
    auto giveUp = [self] {
        // Hp is left as it is, so a dead player stays at or below 0 and ResurgenceRoutine reports
        // the failed task.
        if (Player* player = self.Get()) player->waitAD = false;
    };
    Module::CommonPopup::Popup(Text("701"), Text("718"), nullptr, {Module::PupupOption(back, Text("703")), Module::PupupOption(giveUp, Text("702"))});
}

// Seven fields joined by bars: hp, energy, strength, hurtCount, hurtDamage, expendEnergy,
// skillGiftCount. For example "80.5|100|60|3|45.5|20|1". ReadSave finds them by position, so a
// change of order must be made in both.
std::string Player::GetWriteDate() {
    std::string text = FloatText(hp);
    for (const std::string& field : {FloatText(energy), FloatText(strength), std::to_string(hurtCount), FloatText(hurtDamage),
                                     FloatText(expendEnergy), std::to_string(skillGiftCount)})
        text += "|" + field;
    return text;
}

void Player::Save() { Module::LocalSave::Write(*this); }

void Player::ReadSave(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        // The last field has no bar after it and takes the rest of the text. Empty fields between
        // two bars are kept, so later ones do not shift.
        fields.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    using Module::ExtendUtil;
    // Two tables read side by side: at each index one holds the target and the other null, which
    // picks the parser. Index 3, hurtCount, is null among the floats and is read as an integer.
    float* const floats[] = {&hp, &energy, &strength, nullptr, &hurtDamage, &expendEnergy, nullptr};
    int32_t* const ints[] = {nullptr, nullptr, nullptr, &hurtCount, nullptr, nullptr, &skillGiftCount};
    // A short text fills only the leading members: "50|20" sets hp and energy and leaves the rest
    // alone. Fields past the seventh are ignored, and one that does not parse becomes 0.
    for (size_t i = 0; i < fields.size() && i < 7; ++i) {
        if (floats[i]) *floats[i] = ExtendUtil::TryParseFloat(fields[i]).value_or(0.0f);
        if (ints[i]) *ints[i] = ExtendUtil::TryParseInt(fields[i]).value_or(0);
    }
}

}  // namespace Game

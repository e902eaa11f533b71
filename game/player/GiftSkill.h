#pragma once
// The skill talents: active skills released through the charged gloves. A skill pays its cost
// (stamina for expendType 0, energy otherwise) and acts at its animation's events ("StartSkill",
// "EndSkill", "AnimComplete"). Hooks and timers are members released at ExitBattle.
//
// RocketBoxing, the charged punch: a press may charge (with the FistCharge talent) on scaled game
// time, the release punches, and during the animation's hit window up to five rays a frame look
// for the first hurtable object (a punch hurts at most one). Its per-frame hook is the entry's
// list (PlayerCtrl::entry().gameUpdate), from activation to the run's end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"
#include "game/player/Gift.h"

namespace Game {

class Player;
class WeaponGloves;

class GiftSkill : public Gift {
public:
    static constexpr const char* StartSkill = "StartSkill";
    static constexpr const char* EndSkill = "EndSkill";
    static constexpr const char* AnimCompleteEvent = "AnimComplete";

    GiftSkill(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save, int32_t emission);

    int32_t expendType = 0;
    float expend = 0;
    int32_t emissionID = 0;
    GiftName giftName = GiftName::RocketBoxing;
    engine::Ref<Player> player;
    engine::Ref<WeaponGloves> gloves;

    virtual void GiftUpdate() {}
    // Remembers the gloves and the player.
    virtual void AttackBtnDown(WeaponGloves* weapon, Player* p);
    virtual void AttackBtnUp(WeaponGloves* weapon) { (void)weapon; }
    virtual void Event(std::string_view e) { (void)e; }

    // Spends the cost.
    void Expend();
    // The resource Expend spends is at least the cost.
    bool CanExpend() const;
};

// The four simple kinds share the press: the resource test (with the "Energy" tip), the skill's
// start, the cross-fade to its state and its sound; "StartSkill" pays and acts, "AnimComplete"
// ends.
class SimpleGiftSkill : public GiftSkill {
public:
    SimpleGiftSkill(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save, int32_t emission,
                    std::string state, std::string audio);
    void AttackBtnDown(WeaponGloves* weapon, Player* p) override;
    void Event(std::string_view e) override;

protected:
    // The kind's effect at "StartSkill", after the cost.
    virtual void OnStartSkill() = 0;
    std::string m_state;
    std::string m_audio;
};

class QuickRecover final : public SimpleGiftSkill {
public:
    QuickRecover(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);

protected:
    void OnStartSkill() override;
};

class TimeControl final : public SimpleGiftSkill {
public:
    TimeControl(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);
    ~TimeControl() override;
    void ExitBattle() override;
    // The real-time timer of the slow-down (stops while paused); null before the first use.
    const std::shared_ptr<Module::Clock>& timer() const { return m_timer; }

protected:
    void OnStartSkill() override;

private:
    std::shared_ptr<Module::Clock> m_timer;
};

class Stealth final : public SimpleGiftSkill {
public:
    Stealth(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);
    ~Stealth() override;
    void ExitBattle() override;
    const std::shared_ptr<Module::Clock>& timer() const { return m_timer; }

protected:
    void OnStartSkill() override;

private:
    std::shared_ptr<Module::Clock> m_timer;
};

class LightningPulse final : public SimpleGiftSkill {
public:
    static constexpr float HalfCone = 45;
    LightningPulse(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);

protected:
    void OnStartSkill() override;
};

class RocketBoxing final : public GiftSkill {
public:
    static constexpr float EnterChargeTime = 0.5f;
    static constexpr float ChargeTime = 1;
    static constexpr std::array<engine::Vector2, 5> CheckPos{{{0, 0}, {70, -70}, {-70, -70}, {70, 70}, {-70, 70}}};
    static constexpr std::array<const char*, 4> AttackAudio{{"da1", "da2", "da3", "da4"}};

    RocketBoxing(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);
    ~RocketBoxing() override;

    int32_t chargeCount = -1;
    float pressedTime = 0;
    bool chargeAttack = false;
    bool attakCheck = false;
    bool weakAttack = false;

    void ActivateGife() override;
    void ExitBattle() override;
    void GiftUpdate() override;
    void AttackBtnDown(WeaponGloves* weapon, Player* p) override;
    void AttackBtnUp(WeaponGloves* weapon) override;
    void Event(std::string_view e) override;

    // The punch (release).
    void PlayAttackAnim();
    // One frame of the hit window: the first hurtable hit of the five rays; true when one landed.
    bool HitCheck();
    // Whether the per-frame hook is in place.
    bool hooked() const { return m_update.Active(); }

private:
    Module::Subscription m_update;
};

}  // namespace Game

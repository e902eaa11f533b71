/*
 * Declares the event keys as shared constants whose template arguments fix what each event
 * carries. Code that raises an event and code that listens to it name the same key, so the
 * argument types and their order are a contract between them. Changing a key's type list means
 * changing both sides.
 */
#pragma once
// The game's event IDs with their argument types. Objects travel as pointers (valid for the
// synchronous dispatch); the types are only declared here and defined by their owners, the
// enumerations as `enum class Name : int32_t`.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"

namespace engine {
// A forward declaration is enough because the key below carries only a pointer; code that uses the
// sprite must include its definition.
class Sprite;
}  // namespace engine

namespace Game {

class AssExcuteBtn;
class Gift;
class GiftSkill;
class Mission;
class Monster;
class MonsterPart;
class NodeBase;
class Weapon;
class WeaponEntity;
// Naming the underlying type makes the enumeration complete here, so it can travel by value
// without its members being known. The definition must use int32_t as well, or the program does
// not compile.
enum class TeachingName : int32_t;
enum class TimeLineType : int32_t;
enum class TextTipType : int32_t;  // GameUITips::TextTipType names this type

struct EventKey {
    // The struct only groups static members, so creating one is forbidden.
    EventKey() = delete;

    template <class... Ts>
    using Key = Module::TypedEventKey<Ts...>;

    // inline gives the whole program one object per key, even though many sources include this
    // header. constinit makes the compiler refuse a key that would need run-time initialization,
    // so keys are ready before any dynamic initializer in another source can use them.
    static inline constinit Key<std::string> piao{"piao"};
    static inline constinit Key<Mission*> CompleteMission{"CompleteMission"};
    // A reference to the framework's key, not a second key: using either name reaches the same
    // object.
    static constexpr const auto& ScreenOrientationChange = Module::FrameworkEventKey::ScreenOrientationChange;
    static inline constinit Key<bool> GamePause{"GamePause"};
    static inline constinit Key<int32_t> OnGetWeapon{"OnGetWeapon"};
    static inline constinit Key<int32_t, int32_t> OnWeaponUpgrade{"OnWeaponUpgrade"};
    static inline constinit Key<int32_t> OnPlayerHurt{"OnPlayerHurt"};
    static inline constinit Key<Weapon*, int32_t> WeaponBulletChange{"WeaponBulletChange"};
    static inline constinit Key<GiftSkill*> ChangeGift{"ChangeGift"};
    static inline constinit Key<bool, MonsterPart*> HitMonster{"HitMonster"};
    static inline constinit Key<Weapon*> OnWeaponFire{"OnWeaponFire"};
    static inline constinit Key<Monster*, TimeLineType> MonsterTimeLine{"MonsterTimeLine"};
    static inline constinit Key<Monster*, TimeLineType> MonsterEndTimeLine{"MonsterEndTimeLine"};
    // An empty type list means that the event carries no arguments.
    static inline constinit Key<> OnPause{"OnPause"};
    static inline constinit Key<> OnPlayerDeath{"OnPlayerDeath"};
    static inline constinit Key<> AllWeaponEmpty{"AllWeaponEmpty"};
    static inline constinit Key<> OnPlayerComplete{"OnPlayerComplete"};
    static inline constinit Key<Monster*, bool, AssExcuteBtn*> AddAssExMonster{"AddAssExMonster"};
    static inline constinit Key<Gift*> OnStudyGift{"OnStudyGift"};
    // The sprite is const, so a listener cannot change it through this pointer.
    static inline constinit Key<const engine::Sprite*, float> DropProps{"DropProps"};
    static inline constinit Key<TextTipType> ShowTextTip{"ShowTextTip"};
    static inline constinit Key<WeaponEntity*> ChangeWeaponSkin{"ChangeWeaponSkin"};
    static inline constinit Key<int32_t> BulletCreat{"BulletCreat"};
    static inline constinit Key<bool> LimitReward{"LimitReward"};
    static inline constinit Key<TeachingName> GameTeachStart{"GameTeachStart"};
    static inline constinit Key<TeachingName> GameTeachComplete{"GameTeachComplete"};
    static inline constinit Key<> EnterBattle{"EnterBattle"};
    static inline constinit Key<std::string> TeachEvent{"TeachEvent"};
    static inline constinit Key<NodeBase*> OnNodeEnter{"OnNodeEnter"};
    // Nothing raises or hears it.
    static constexpr std::string_view uiLoadingKey = "uiLoadingKey";
};

}  // namespace Game

#pragma once
// The tutorial registry. Init creates the tutorials whose kinds are registered, in their fixed
// order, and arms them; the screens ask it whether a tutorial has started or been completed. A
// tutorial that is not registered answers true to both, so the controls it gates show as for a
// player who has gone through it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/time/AsyncLoadProcess.h"

namespace Game {

class Teaching;

enum class TeachingName : int32_t {
    MoveTeaching = 0,
    GiftTeaching = 1,
    MeleeAttack = 2,
    CrouchTeaching = 3,
    TipTeaching = 4,
    RunTeaching = 5,
    WeaponFire = 6,
    AssTeaching = 7,
    WeaponUpgrade = 8,
    WeaponChange = 9,
    StrengthTeaching = 10,
};

// The member name: the save row's name, the pause key, the analytics target, the hint panel.
std::string ToString(TeachingName name);

class TeachingManager {
public:
    using Factory = std::function<std::unique_ptr<Teaching>(TeachingName)>;

    // Start-up step: creates the registered kinds in creation order, then initialises each in
    // the same order. Finishes at once.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // The class of a tutorial name; Init creates only names with a class.
    static void RegisterKind(TeachingName name, Factory factory);
    // True when not registered, else when its state is not None.
    static bool TeachingIsStart(TeachingName name);
    // True when not registered, else when it is Complete.
    static bool CompleteTeaching(TeachingName name);
    // "Teaching" followed by the member name.
    static std::string GetTeachingKey(const Teaching& teaching);
    // The registered tutorial, or null.
    static Teaching* Get(TeachingName name);
    static const std::map<TeachingName, std::unique_ptr<Teaching>>& teachingDic();

    // The back key is off while any tutorial holds it; the last release switches it on.
    static void HoldBackKey(TeachingName name);
    static void ReleaseBackKey(TeachingName name);
    static const std::set<TeachingName>& backKeyHolders();

    // The level run ends: every started tutorial is disarmed (Teaching::DisarmAtLevelExit), then
    // the mask is closed, its actions cleared, its alpha reset and it goes back to its place.
    static void OnLevelExit();
    // A mask was created: each tutorial's hint panel is loaded under it.
    static void OnMaskCreated();

    // Forgets the tutorials, the kinds and the back-key holders (tests).
    static void Reset();
};

}  // namespace Game

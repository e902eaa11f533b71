#pragma once
// The game's analytics event types: the type code of a report (AnalyticsEvent::SendEvent) that
// the rule files name.
#include <cstdint>

namespace Module {

enum class AnalyticsType : int32_t {
    AdsBegin = 1,         // an advertisement offer's flow starts; target: offer row id
    AdsEnd = 2,           // an advertisement offer was granted; target: offer row id
    GiftStudy = 3,        // a talent is learned; target: talent row id
    WeaponUpdate = 4,     // a weapon is upgraded; target: weapon id
    GetProps = 5,         // an item or treasure goes into the bag; target: editor or creator id
    UseProps = 6,         // an item is used from the bag; target: prop row id
    InterProps = 7,       // the player interacts with a prop; target: creator id
    DoorOpen = 8,         // a door opens; target: creator id
    AchievementGet = 9,   // an achievement reward is taken; target: achievement row id
    DailyTaskGet = 10,    // a daily task reward is taken; target: daily task row id
    PlayerDead = 11,      // the player dies; no target
    GameStart = 12,       // a level run starts; no target
    GameEnd = 13,         // a level run ends with a result; no target
    OpenJessica = 14,     // the merchant's store opens from an ordinary merchant; creator id
    OpenHideJessica = 15, // the merchant's store opens from a hidden merchant; creator id
    BuyJessica = 16,      // a good of an ordinary merchant store is bought; merchant row id
    BuyHideJessica = 17,  // a good of a hidden merchant store is bought; merchant row id
    PersonIndex = 18,     // not sent
    Shiming = 19,         // the real-name dialog answers; no target
    PlayAnimation = 20,   // a cut-scene starts; target: the cut-scene's key
    CompleteTeach = 21,   // a tutorial completes; target: the tutorial's name
    StartNode = 22,       // a level-graph node is entered; target: the node's object name
    KillMonster = 23,     // a monster dies; target: creator id
    ThreeDay = 24,        // the login-day counter reaches 3; no target
    GetPropBox = 25,      // a supply box is opened; target: prop row id
    IapBegin = 26,        // a paid offer's flow starts; target: offer row id
    IapSuccess = 27,      // a paid offer was granted; target: offer row id
    IapFail = 28,         // an advertisement offer's flow fails; target: offer row id
};

}  // namespace Module

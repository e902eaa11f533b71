#pragma once
// Configuration rows of monsters, monster skills, buffs, missions, props and drops
// ("Config.db", read-only). Lists inside texts are decimal values joined by '_'.
#include <cstdint>
#include <string>

#include "framework/data/IMonsterAttribute.h"
#include "framework/data/SqlRow.h"

namespace Module {

// A timed effect.
struct BuffData : ISqlData {
    std::string name;
    int32_t maxCount = 0;
    float totalTime = 0;
    float interval = 0;

    static const SqlLayout<BuffData>& Layout();
};

// A loot drop: parallel '_' lists of rewards, counts and weights.
struct DropData : ISqlData {
    float noDropRate = 0;
    int32_t saveData = 0;
    std::string rewardID;
    std::string min;
    std::string max;
    std::string weight;

    static const SqlLayout<DropData>& Layout();
};

// A mission.
struct MissionData : ISqlData {
    int32_t difficulte = 0;
    int32_t mode = 0;
    std::string icon;
    std::string title;
    std::string des;
    std::string unlockDes;
    int32_t unlockMission = 0;
    int32_t unlockIap = 0;

    static const SqlLayout<MissionData>& Layout();
};

// One level of a monster (its four numbers first).
struct MonsterData : ISqlData, IMonsterAttribute<float> {
    int32_t assKill = 0;
    float paralysisTime = 0;
    int32_t visualRange = 0;
    float visualDistance = 0;
    float roarRange = 0;
    int32_t counter = 0;
    int32_t dropId = 0;
    int32_t xunTime = 0;

    static const SqlLayout<MonsterData>& Layout();
};

// An item of the game (currencies and weapons as bag items included).
struct PropData : ISqlData {
    int32_t putBag = 0;
    int32_t sameFoder = 0;
    int32_t bagShowCount = 0;
    int32_t bagShowUse = 0;
    std::string prefab;
    std::string title;
    std::string des;
    std::string bagDes;
    std::string getDes;
    std::string icon;
    std::string highIcon;
    std::string miniIcon;
    std::string lockIcon;
    int32_t isCollection = 0;
    int32_t collectionType = 0;
    int32_t collectionIndex = 0;
    int32_t collectionShowCount = 0;
    int32_t CurrencyType = 0;
    std::string levelID;
    std::string value;
    std::string field;
    std::string Server;

    static const SqlLayout<PropData>& Layout();
};

// A monster skill.
struct MonsterSkillData : ISqlData {
    int32_t weight = 0;
    float cd = 0;
    std::string damage;
    int32_t iconHurt = 0;

    static const SqlLayout<MonsterSkillData>& Layout();
};

// Defined but neither registered nor read.
struct CangKuData : ISqlData {
    int32_t PropData = 0;
    int32_t isCollection = 0;
    int32_t collectionType = 0;
    int32_t collectionIndex = 0;
    int32_t collectionShowCount = 0;

    static const SqlLayout<CangKuData>& Layout();
};

}  // namespace Module

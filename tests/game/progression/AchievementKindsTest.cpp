// The achievement kinds: which notification of their source counts, by a table of cases.
#include "game/progression/AchievementKinds.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/level/EventKey.h"
#include "game/level/Teapot.h"
#include "game/monsters/Cat.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

struct KindCase {
    const char* name;
    const char* kind;
    std::function<void(Achievement&)> raise;
    int32_t expected;
};

class AchievementKindsTest : public Testing::ProgressionTestFolder, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AchievementKindsTest, CountsWhatItsSourceSays) {
    const KindCase& c = GetParam();
    auto& rows = Table<Module::AchievementData>();
    rows.clear();
    rows.push_back(Stage(1, c.kind, 100, 0));
    Achievement::Init(Process());
    ASSERT_EQ(Achievement::allAchievement().size(), 1u);
    Achievement& kind = *Achievement::allAchievement()[0];
    c.raise(kind);
    EXPECT_EQ(kind.currentCount(), c.expected);
}

void Upgrade(int32_t weapon) { Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, weapon, 1); }

INSTANTIATE_TEST_SUITE_P(
    Sources, AchievementKindsTest,
    ::testing::Values(
        KindCase{"BeatGuanEveryJar", "BeatGuan", [](Achievement&) { Teapot::onBeat().Invoke(); Teapot::onBeat().Invoke(); }, 2},
        KindCase{"FindAllCatEveryCat", "FindAllCat", [](Achievement&) { Cat::onGrab().Invoke(); }, 1},
        KindCase{"FirstUpdateGunAnyWeapon", "FirstUpdateGun", [](Achievement&) { Upgrade(23001); Upgrade(23003); }, 2},
        KindCase{"GunFullWithoutTheCatalogue", "GunFull", [](Achievement&) { Upgrade(23002); }, 0},
        KindCase{"FirstTalentOutsideARun", "FirstTalent",
                 [](Achievement&) { Module::EventCenter::Dispatch(EventKey::OnStudyGift, static_cast<Gift*>(nullptr)); }, 0},
        KindCase{"MissionCompleteOutsideARun", "MissionComplete",
                 [](Achievement&) { Module::EventCenter::Dispatch(EventKey::CompleteMission, static_cast<Mission*>(nullptr)); }, 0},
        KindCase{"MissionCompleteSetsTheNumber", "MissionComplete",
                 [](Achievement& a) {
                     auto& m = dynamic_cast<Ach::MissionComplete&>(a);
                     m.OnMissionId(17002);
                     m.OnMissionId(17001);
                     m.OnMissionId(17004);
                 },
                 1},
        KindCase{"CompleteAchCountsRewardedOnly", "CompleteAch",
                 [](Achievement& a) {
                     auto& k = dynamic_cast<Ach::CompleteAch&>(a);
                     k.OnRewardStationChanged(nullptr, Module::TaskStation::CompleteUnReward);
                     k.OnRewardStationChanged(nullptr, Module::TaskStation::Rewarded);
                 },
                 1},
        KindCase{"WatchAdsWithoutABag", "WatchAds", [](Achievement&) { RewardBag::OnGetRewardBag().Invoke(nullptr); }, 0}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game

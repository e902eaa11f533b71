// The achievement kinds: which notification of their source counts, by a table of cases.
#include "game/progression/AchievementKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/commerce/MoneyInfo.h"
#include "game/level/EventKey.h"
#include "game/level/PropEntity.h"
#include "game/level/Teapot.h"
#include "game/monsters/Cat.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

// Each table row runs through one parameterised body. The achievement table is cut down to a
// single stage of the row's kind, Init builds the object from it, the row's lambda raises
// notifications, and the counter is compared with the expected number. A separate test on the same
// fixture builds the prop and weapon catalogues and upgrades a weapon through its manager. In
// both, the rows must be replaced before Init, because the achievement objects are built from
// them.
struct KindCase {
    const char* name;
    const char* kind;
    // Gets the object under test, so a row can either ignore it and fire the shared source, or
    // cast it and call its handler directly.
    std::function<void(Achievement&)> raise;
    int32_t expected;
};

class AchievementKindsTest : public Testing::ProgressionTestFolder, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AchievementKindsTest, CountsWhatItsSourceSays) {
    const KindCase& c = GetParam();
    auto& rows = Table<Module::AchievementData>();
    // Rows already in the table would add further kinds, and the lookup at index 0 below relies on
    // there being exactly one.
    rows.clear();
    // The target of 100 lies far above the counts raised here, so no stage is reached while
    // counting.
    rows.push_back(Stage(1, c.kind, 100, 0));
    Achievement::Init(Process());
    ASSERT_EQ(Achievement::allAchievement().size(), 1u);
    Achievement& kind = *Achievement::allAchievement()[0];
    c.raise(kind);
    EXPECT_EQ(kind.currentCount(), c.expected);
}

// Sends only the event and builds no weapon. FirstUpdateGun needs no more than that, while GunFull
// has no catalogue to compare with and stays at 0.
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
                     // A cast to a reference throws when the object is of another class, so a kind
                     // name tied to the wrong class fails the case at once.
                     auto& m = dynamic_cast<Ach::MissionComplete&>(a);
                     m.OnMissionId(17002);
                     m.OnMissionId(17001);
                     // Three calls end in a count of 1, so the handler does not simply add one per
                     // call.
                     m.OnMissionId(17004);
                 },
                 1},
        KindCase{"CompleteAchCountsRewardedOnly", "CompleteAch",
                 [](Achievement& a) {
                     auto& k = dynamic_cast<Ach::CompleteAch&>(a);
                     k.OnRewardStationChanged(nullptr, Module::TaskStation::CompleteUnReward);
                     // Of the two changes only this one counts. Reaching a stage without claiming
                     // it leaves the counter at 0.
                     k.OnRewardStationChanged(nullptr, Module::TaskStation::Rewarded);
                 },
                 1},
        KindCase{"WatchAdsWithoutABag", "WatchAds", [](Achievement&) { RewardBag::OnGetRewardBag().Invoke(nullptr); }, 0}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Over the shipped weapon catalogue: only the upgrade that reaches the weapon's number of parts
// counts for its kind; every upgrade counts for FirstUpdateGun.
TEST_F(AchievementKindsTest, TheUpgradeReachingTheLastPartCountsForTheWeaponsKind) {
    PropEntity::RegisterKinds();
    MoneyInfo::RegisterKinds();
    WeaponManager::RegisterKinds();
    PropEntity::Build();
    WeaponManager::Build();
    const auto parts = static_cast<int32_t>(WeaponManager::Parts(23003).size());
    // With a single part the first step below would be an upgrade by 0 and could not show an
    // upgrade that stops short of the last part.
    ASSERT_GE(parts, 2);
    auto& rows = Table<Module::AchievementData>();
    rows.clear();
    rows.push_back(Stage(1, "ShotGunFull", 100, 0));
    rows.push_back(Stage(2, "FirstUpdateGun", 100, 0));
    rows.push_back(Stage(3, "GunFull", 100, 0));
    Achievement::Init(Process());
    ASSERT_EQ(Achievement::allAchievement().size(), 3u);
    auto kind = [](const std::string& type) -> const Achievement& {
        // Looks the object up by its kind, so the test does not depend on list order, and throws
        // when it is absent because there is nothing to refer to.
        for (const auto& a : Achievement::allAchievement())
            if (a->type() == type) return *a;
        throw std::runtime_error(type);
    };
    const Achievement& shotgun = kind("ShotGunFull");
    const Achievement& any = kind("FirstUpdateGun");
    const Achievement& pistol = kind("GunFull");
    // With 5 parts this raises the weapon by 4 in one call. It still counts as one upgrade for
    // FirstUpdateGun and leaves ShotGunFull at 0.
    WeaponManager::UpgradeWeapon(23003, parts - 1);
    EXPECT_EQ(shotgun.currentCount(), 0);
    EXPECT_EQ(any.currentCount(), 1);
    WeaponManager::UpgradeWeapon(23003, 1);
    EXPECT_EQ(WeaponManager::GetEntity(23003)->level, parts);
    EXPECT_EQ(shotgun.currentCount(), 1);
    EXPECT_EQ(any.currentCount(), 2);
    // The same events reach GunFull, but this weapon belongs to another kind.
    EXPECT_EQ(pistol.currentCount(), 0);
    WeaponManager::Reset();
    PropEntity::Reset();
}

}  // namespace
}  // namespace Game

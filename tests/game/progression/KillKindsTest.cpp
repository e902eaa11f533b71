// The kill kinds of achievements and daily tasks: which monster deaths count, by a table of the
// death's monster class, hit part, dead type and weapon type.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

using Module::WeaponType;

// Raises one made-up monster death for each table row and reads the counter of the single
// achievement or daily task built for that row's kind. A row holds factories that add the monster
// and the hit part to objects of the test's own world. The counter must exist before the death is
// raised, because it counts by listening to Monster::OnMonsterDead. That event, the data tables
// and the achievement and task lists are shared between tests, so a test first replaces the
// table's rows and then builds from them. A last test checks that a replaced task stops listening.
enum class Family { Achievement, Task };

// One death and the count it should give. The fields are independent, so a row can change just the
// class, the part, the dead type, the weapon or the station and show which of them the kind looks
// at.
struct DeathCase {
    const char* name;
    Family family;
    // Written into the table row; it selects which counting rule is built.
    const char* kind;
    // A factory instead of a pointer, because the rows are made before a test's world exists.
    std::function<Monster*(engine::SceneObject*)> monster;
    std::function<MonsterPart*(engine::SceneObject*)> part;
    DeadType deadType;
    WeaponType weapon;
    // Chooses the monster's station: Normal when true, PreDead when false. The event is raised
    // either way, so a kind that needs a dead monster has to check the station itself.
    bool alive;
    int32_t expected;
};

// Makes a factory that adds a T to the object it is given and returns it as the base class, so
// rows with different monster classes fit one field type.
template <class T>
std::function<Monster*(engine::SceneObject*)> A() {
    return [](engine::SceneObject* o) -> Monster* { return o->AddComponent<T>(); };
}
// The same for hit parts, returned as MonsterPart.
template <class T>
std::function<MonsterPart*(engine::SceneObject*)> Hit() {
    return [](engine::SceneObject* o) -> MonsterPart* { return o->AddComponent<T>(); };
}

// Also serves the plain TEST_F at the end, which has no parameter and so must not call GetParam.
class KillKindsTest : public Testing::ProgressionTestFolder, public ::testing::WithParamInterface<DeathCase> {
protected:
    // Created anew for each test; the objects and components behind the raw pointers live in it.
    engine::World world;
};

TEST_P(KillKindsTest, CountsTheDeathsItsKindSays) {
    const DeathCase& c = GetParam();
    if (c.family == Family::Achievement) {
        auto& rows = Table<Module::AchievementData>();
        // Leaves the new row as the only one, so the list built from the table has a single entry
        // and index 0 below is the counter under test.
        rows.clear();
        rows.push_back(Stage(1, c.kind, 100, 0));
        Achievement::Init(Process());
        // Stops the test here if nothing was built, before the element at index 0 is read.
        ASSERT_EQ(Achievement::allAchievement().size(), 1u);
    } else {
        auto& rows = Table<Module::DailyTaskData>();
        rows.clear();
        rows.push_back(Testing::TaskRow(1, c.kind));
        DailyTask::RefreshNewTask(3, 1);
        ASSERT_EQ(DailyTask::dailyTask().size(), 1u);
    }
    engine::SceneObject* body = world.CreateObject("Monster");
    Monster* monster = c.monster(body);
    monster->initStation(c.alive ? Module::InitStation::Normal : Module::InitStation::PreDead);
    MonsterPart* part = c.part(world.CreateObject("Part", body->transform()));
    // Links the part to its monster by hand; being a child object is not relied on for that.
    part->monster = engine::Ref<Monster>(monster);
    Module::Damage damage;
    damage.type = c.weapon;
    // The death is announced directly instead of being caused by damage, which allows combinations
    // such as a death reported for a monster still in its Normal station.
    Monster::OnMonsterDead().Invoke(monster, part, c.deadType, damage);
    const int32_t count = c.family == Family::Achievement ? Achievement::allAchievement()[0]->currentCount()
                                                          : DailyTask::dailyTask()[0]->currentCount();
    EXPECT_EQ(count, c.expected);
}

constexpr Family Ach = Family::Achievement;
constexpr Family Task = Family::Task;
// Shadows nothing in the production enum: it is a short name for the Empty weapon type in the rows
// below.
constexpr WeaponType None = WeaponType::Empty;

// Every kind has at least one row that counts and one that does not. For HeadKiller, a gnoll shot
// through the head gives 1, the same shot through the body gives 0, and a stealth kill with the
// head as hit part gives 0. BreakLimbs looks at the part instead: an arm counts with Ass1, a leg
// with Shot, a head not at all. The row's name becomes part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Deaths, KillKindsTest,
    ::testing::Values(
        DeathCase{"AssKillerFirstCutScene", Ach, "AssKiller", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Ass1, None, false, 1},
        DeathCase{"AssKillerSecondCutScene", Ach, "AssKiller", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Ass2, None, false, 1},
        DeathCase{"AssKillerNotAnExecution", Ach, "AssKiller", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Exc, None, false, 0},
        DeathCase{"AssKillerNotAPunch", Ach, "AssKiller", A<MeleeCorpse>(), Hit<BodyPart>(), DeadType::Punch, None, false, 0},
        DeathCase{"AssKillerNotAMonsterStillAlive", Ach, "AssKiller", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Ass1, None, true, 0},
        DeathCase{"HeadKillerShotThroughTheHead", Ach, "HeadKiller", A<Gnolls>(), Hit<HeadPart>(), DeadType::Shot, WeaponType::HandGun, false, 1},
        DeathCase{"HeadKillerNotThroughTheBody", Ach, "HeadKiller", A<Gnolls>(), Hit<BodyPart>(), DeadType::Shot, WeaponType::HandGun, false, 0},
        DeathCase{"HeadKillerNotAStealthKill", Ach, "HeadKiller", A<Gnolls>(), Hit<HeadPart>(), DeadType::Ass1, None, false, 0},
        DeathCase{"PistorlKillerHandGunShot", Ach, "PistorlKiller", A<MummyMonster>(), Hit<BodyPart>(), DeadType::Shot, WeaponType::HandGun, false, 1},
        DeathCase{"PistorlKillerNotAShotgun", Ach, "PistorlKiller", A<MummyMonster>(), Hit<BodyPart>(), DeadType::Shot, WeaponType::ShotGun, false, 0},
        DeathCase{"PistorlKillerNotAStealthKill", Ach, "PistorlKiller", A<MummyMonster>(), Hit<HeadPart>(), DeadType::Ass2, WeaponType::HandGun, false, 0},
        DeathCase{"ShotGunKillerShotgunShot", Ach, "ShotGunKiller", A<RemoteCorpse>(), Hit<LegPart>(), DeadType::Shot, WeaponType::ShotGun, false, 1},
        DeathCase{"ShotGunKillerNotAHandGun", Ach, "ShotGunKiller", A<RemoteCorpse>(), Hit<LegPart>(), DeadType::Shot, WeaponType::HandGun, false, 0},
        DeathCase{"ShotGunKillerNotAMonsterStillAlive", Ach, "ShotGunKiller", A<RemoteCorpse>(), Hit<LegPart>(), DeadType::Shot, WeaponType::ShotGun, true, 0},
        DeathCase{"ArchorKillerRemoteCorpse", Task, "ArchorKiller", A<RemoteCorpse>(), Hit<BodyPart>(), DeadType::Shot, None, false, 1},
        DeathCase{"ArchorKillerNotAMeleeCorpse", Task, "ArchorKiller", A<MeleeCorpse>(), Hit<BodyPart>(), DeadType::Shot, None, false, 0},
        DeathCase{"ArchorKillerNotOneStillAlive", Task, "ArchorKiller", A<RemoteCorpse>(), Hit<BodyPart>(), DeadType::Shot, None, true, 0},
        DeathCase{"GnollsKillerGnoll", Task, "GnollsKiller", A<Gnolls>(), Hit<BodyPart>(), DeadType::Ass1, None, false, 1},
        DeathCase{"GnollsKillerNotABossGnoll", Task, "GnollsKiller", A<BossGnolls>(), Hit<BodyPart>(), DeadType::Shot, None, false, 0},
        DeathCase{"MeleeCorpseKillerMeleeCorpse", Task, "MeleeCorpseKiller", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Exc, None, false, 1},
        DeathCase{"MeleeCorpseKillerNotAMummy", Task, "MeleeCorpseKiller", A<MummyMonster>(), Hit<HeadPart>(), DeadType::Exc, None, false, 0},
        DeathCase{"MummyKillerMummy", Task, "MummyKiller", A<MummyMonster>(), Hit<BodyPart>(), DeadType::Shot, None, false, 1},
        DeathCase{"MummyKillerNotAGnoll", Task, "MummyKiller", A<Gnolls>(), Hit<BodyPart>(), DeadType::Shot, None, false, 0},
        DeathCase{"BreakLimbsArmWhateverTheDeadType", Task, "BreakLimbs", A<Gnolls>(), Hit<ArmPart>(), DeadType::Ass1, None, false, 1},
        DeathCase{"BreakLimbsLeg", Task, "BreakLimbs", A<Gnolls>(), Hit<LegPart>(), DeadType::Shot, WeaponType::ShotGun, false, 1},
        DeathCase{"BreakLimbsNotTheHead", Task, "BreakLimbs", A<Gnolls>(), Hit<HeadPart>(), DeadType::Shot, None, false, 0},
        DeathCase{"BreakLimbsNotAMonsterStillAlive", Task, "BreakLimbs", A<Gnolls>(), Hit<ArmPart>(), DeadType::Shot, None, true, 0},
        DeathCase{"KillHeadShotThroughTheHead", Task, "KillHeadDailyTask", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Shot, WeaponType::HandGun, false, 1},
        DeathCase{"KillHeadNotAStealthKillOfTheHead", Task, "KillHeadDailyTask", A<MeleeCorpse>(), Hit<HeadPart>(), DeadType::Ass2, None, false, 0},
        DeathCase{"KillHeadNotThroughTheBody", Task, "KillHeadDailyTask", A<MeleeCorpse>(), Hit<BodyPart>(), DeadType::Shot, None, false, 0}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

// A redraw unsubscribes the replaced kill task: one listener stays, the new task's.
TEST_F(KillKindsTest, ARedrawLeavesOnlyTheNewKillTaskListening) {
    auto& rows = Table<Module::DailyTaskData>();
    rows.clear();
    rows.push_back(Testing::TaskRow(1, "MummyKiller"));
    // Taken before any task is drawn here, so listeners that are already subscribed do not disturb
    // the comparison.
    const size_t before = Monster::OnMonsterDead().Count();
    DailyTask::RefreshNewTask(3, 1);
    // Replaces the task drawn just before. If the old one stayed subscribed, the count would be
    // before + 2.
    DailyTask::RefreshNewTask(3, 1);
    ASSERT_EQ(DailyTask::dailyTask().size(), 1u);
    EXPECT_EQ(Monster::OnMonsterDead().Count(), before + 1);
    auto* mummy = world.CreateObject("Mummy")->AddComponent<MummyMonster>();
    mummy->initStation(Module::InitStation::PreDead);
    // The hit part is null, so the mummy kind must decide from the monster alone.
    Monster::OnMonsterDead().Invoke(mummy, nullptr, DeadType::Shot, Module::Damage{});
    EXPECT_EQ(DailyTask::dailyTask()[0]->currentCount(), 1);
}

}  // namespace
}  // namespace Game

// The kinds' rules: the skills each keeps, the skill each offers (rules in order, the fair coin
// scripted), the bosses' stagger answers and perception, speed factors, footsteps, idle sounds and
// their locks, and the corpses' dropped weapons.
#include <gtest/gtest.h>

#include "KindWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/KindEvents.h"
#include "game/monsters/MonsterPart.h"

namespace Game::Testing {
namespace {

using S = MonsterStation;

class KindRulesTest : public KindWorld {
public:
    void SetUp() override {
        KindWorld::SetUp();
        MeleeProbes();
    }

    // Only stand-ins from here on, so that ranged names may be probed too.
    static void ProbesOnly() {
        Module::SkillRegistry::Reset();
        MeleeProbes();
    }

    // Each name takes a number of its own; tests that add names go on from 20, clear of these.
    static void MeleeProbes() {
        ProbeAs<1>("Stick");
        ProbeAs<2>("BossStick");
        ProbeAs<3>("LeftSweep");
        ProbeAs<4>("RightSweep");
        ProbeAs<5>("ContinueStabbing");
        ProbeAs<6>("SprintContinueStabbing");
        ProbeAs<7>("SprintStabbing");
        ProbeAs<8>("WhirlHit");
        ProbeAs<9>("Stabbing");
        ProbeAs<10>("Claw");
        ProbeAs<11>("Embrace");
        ProbeAs<12>("Boxing");
        ProbeAs<13>("Slash");
    }

    // A stand-in asset of the registered kind of that name.
    static std::shared_ptr<Module::Skill> P(const char* name) { return Module::SkillRegistry::Create(name); }

    // Makes the game's own skill and lets the caller set fields, such as the minimum distance,
    // before the monster gets it.
    template <class T>
    static std::shared_ptr<Module::Skill> Real(const std::function<void(T&)>& set = {}) {
        auto s = std::make_shared<T>();
        if (set) set(*s);
        return s;
    }

    // Sets the readiness of the loaded skills named in `ready` (true) and `notReady` (false).
    static void Ready(Monster& m, std::initializer_list<const char*> ready, std::initializer_list<const char*> notReady) {
        for (const char* n : ready) SetReady(m, n, true);
        for (const char* n : notReady) SetReady(m, n, false);
    }
    // Looks the skill up in the monster's loaded list, not among the assets passed in. A missing
    // name fails the test but leaves only this helper, so the caller runs on.
    static void SetReady(Monster& m, const char* name, bool value) {
        Module::Skill* s = (*m.skillCtrl())[name];
        ASSERT_NE(s, nullptr) << name;
        if (auto* probe = dynamic_cast<ProbeSkill*>(s)) {
            probe->ready = value;
        } else {
            s->isActive(value);
        }
    }
};

TEST_F(KindRulesTest, GnollsOfferTheSpellFromItsMinimumDistanceWhenReady) {
    auto* g = Fighter<Seeing<Gnolls>>("Gnolls", {0, 0, 0}, {Real<SpellBall>([](SpellBall& s) { s.minDistance = 5, s.maxDistance = 20; }), P("Stick")});
    // The minimum distance itself counts: the spell is offered at 5 m and the staff at 4.9 m.
    PlaceAhead(*g, 5);
    EXPECT_EQ(Offered(*g), "SpellBall");
    PlaceAhead(*g, 4.9f);
    EXPECT_EQ(Offered(*g), "Stick");
    // Far enough again, so only readiness now keeps the spell back.
    PlaceAhead(*g, 8);
    Ready(*g, {}, {"SpellBall"});
    EXPECT_EQ(Offered(*g), "Stick");
}

TEST_F(KindRulesTest, AGnollWithoutItsStaffFallsBackToTheListsFirst) {
    auto* g = Fighter<Seeing<Gnolls>>("Gnolls", {0, 0, 0}, {Real<SpellBall>([](SpellBall& s) { s.minDistance = 5, s.maxDistance = 20; })});
    // Below the spell's 5 m minimum and with no staff in the list, so no rule applies and the
    // first entry is offered.
    PlaceAhead(*g, 2);
    EXPECT_EQ(g->stick, nullptr);
    EXPECT_EQ(Offered(*g), "SpellBall") << "offered though not ready";
}

TEST_F(KindRulesTest, TheBossGnollAnswersAStaggerWithTheSpiralWhileItIsReady) {
    auto* b = Fighter<BossGnolls>("BossGnolls", {0, 0, 0},
                                  {Real<BossSpellBall>([](SpellBall& s) { s.minDistance = 5, s.maxDistance = 20; }), P("BossStick"),
                                   Real<RotateBall>()});
    std::vector<std::string> answers;
    const Module::Subscription reports =
        KindEvents::onStaggerAnswer().Subscribe([&](const Monster&, std::string_view skill) { answers.emplace_back(skill); });
    PlaceAhead(*b, 8);
    EXPECT_EQ(Offered(*b), "BossSpellBall");
    // At 8 m the spell ball stays the normal choice; the spiral's readiness is what this test
    // switches.
    Ready(*b, {}, {"RotateBall"});
    EXPECT_TRUE(b->AddStation(S::HitParalysis));
    EXPECT_FALSE(b->rotateBallSkill) << "not armed while the spiral is not ready";
    // The flag has to come off before each new stagger, as adding one already held is refused.
    b->RemoveStation(S::HitParalysis);
    Ready(*b, {"RotateBall"}, {});
    b->AddStation(S::HitParalysis);
    EXPECT_TRUE(b->rotateBallSkill);
    b->RemoveStation(S::HitParalysis);
    // A stagger while the spiral cools down neither arms the boss nor disarms one that is armed.
    Ready(*b, {}, {"RotateBall"});
    b->AddStation(S::HitParalysis);
    EXPECT_TRUE(b->rotateBallSkill) << "kept through later staggers";
    EXPECT_EQ(answers, std::vector<std::string>{"RotateBall"}) << "reported once, when armed";
    // Armed is not enough: the spiral is not ready, so the normal choice stands until it is.
    EXPECT_EQ(Offered(*b), "BossSpellBall");
    Ready(*b, {"RotateBall"}, {});
    EXPECT_EQ(Offered(*b), "RotateBall");
}

// The ready list names every skill that is ready; all the others are set to cooling down.
struct AnubisCase {
    const char* name;
    bool isHit;
    std::vector<const char*> ready;
    const char* offered;
};

class AnubisChoiceTest : public KindRulesTest, public ::testing::WithParamInterface<AnubisCase> {};

TEST_P(AnubisChoiceTest, Rules) {
    const AnubisCase& c = GetParam();
    ProbesOnly();
    ProbeAs<20>("AttackBall");
    ProbeAs<21>("FollowBall");
    auto* a = Fighter<Anubis>("Anubis", {0, 0, 0}, {P("AttackBall"), P("FollowBall"), P("LeftSweep"), P("RightSweep")});
    // Everything off first, then the case's own on, so no default readiness slips into the choice.
    for (const char* n : {"AttackBall", "FollowBall", "LeftSweep", "RightSweep"}) SetReady(*a, n, false);
    for (const char* n : c.ready) SetReady(*a, n, true);
    a->isHit = c.isHit;
    EXPECT_EQ(Offered(*a), c.offered);
}

// The cases go down the rules. FollowBall needs both readiness and isHit; without isHit a ready
// AttackBall wins. LeftSweep comes before RightSweep. In RightSweep isHit is set but FollowBall is
// not ready, so it is passed over. With nothing ready AttackBall is offered all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnubisChoiceTest,
    ::testing::Values(AnubisCase{"ArmedFollowBall", true, {"FollowBall", "AttackBall"}, "FollowBall"},
                      AnubisCase{"UnarmedFollowBall", false, {"FollowBall", "AttackBall"}, "AttackBall"},
                      AnubisCase{"LeftSweep", false, {"LeftSweep", "RightSweep"}, "LeftSweep"},
                      AnubisCase{"RightSweep", true, {"RightSweep"}, "RightSweep"},
                      AnubisCase{"EverythingCoolingDown", false, {}, "AttackBall"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindRulesTest, AnAnubisWithEverySkillCoolingDownOffersItsVolleyAndStands) {
    // Real balls this time, because the offered skill is run below and not just named.
    auto* a = Fighter<Anubis>("Anubis", {0, 0, 0}, {Real<AttackBall>(), Real<FollowBall>(), P("LeftSweep"), P("RightSweep")});
    for (const char* n : {"AttackBall", "FollowBall", "LeftSweep", "RightSweep"}) SetReady(*a, n, false);
    PlaceAhead(*a, 6);
    const engine::Vector3 before = a->transform()->position();
    EXPECT_EQ(Offered(*a), "AttackBall");
    // Asks for the skill and runs its check by hand. Neither this nor the half second after it may
    // move the boss, which has no navigation controller and a speed of 0.
    a->RefreshReadySkill()->UpdateCheck();
    Seconds(0.5f);
    EXPECT_EQ(a->transform()->position(), before);
    EXPECT_EQ(a->navMoveCtrl(), nullptr);
    EXPECT_FLOAT_EQ(a->moveSpeed(), 0);
}

TEST_F(KindRulesTest, AnAnubisStaggeredWhileItsFollowBallIsReadyIsArmed) {
    ProbesOnly();
    ProbeAs<21>("FollowBall");
    auto* a = Fighter<Anubis>("Anubis", {0, 0, 0}, {P("FollowBall")});
    // The first stagger finds the skill cooling down and must leave isHit false; the second finds
    // it ready.
    SetReady(*a, "FollowBall", false);
    a->AddStation(S::HitParalysis);
    EXPECT_FALSE(a->isHit);
    a->RemoveStation(S::HitParalysis);
    SetReady(*a, "FollowBall", true);
    a->AddStation(S::HitParalysis);
    EXPECT_TRUE(a->isHit);
    // The flag was not removed since the last call, so this is no new stagger.
    EXPECT_FALSE(a->AddStation(S::HitParalysis)) << "the base refuses a flag already held";
}

// One state of the choice: whether the whirl is armed, what is ready and how the coin falls if one
// is needed.
struct PharaohCase {
    const char* name;
    bool whirl;
    std::vector<const char*> ready;
    int coin;  // -1: no coin drawn; 0 or 1 scripted
    const char* offered;
};

class PharaohChoiceTest : public KindRulesTest, public ::testing::WithParamInterface<PharaohCase> {};

TEST_P(PharaohChoiceTest, Rules) {
    const PharaohCase& c = GetParam();
    ProbesOnly();
    ProbeAs<22>("ShockWave");
    auto* p = Fighter<Pharaonic>("Pharaonic", {0, 0, 0},
                                 {P("ContinueStabbing"), P("ShockWave"), P("SprintContinueStabbing"), P("SprintStabbing"), P("WhirlHit"), P("Stabbing")});
    // Clears all six before the case's own are set, so that each case states the full readiness.
    for (const char* n : {"ContinueStabbing", "ShockWave", "SprintContinueStabbing", "SprintStabbing", "WhirlHit", "Stabbing"}) SetReady(*p, n, false);
    for (const char* n : c.ready) SetReady(*p, n, true);
    p->isWhirlHit = c.whirl;
    // A scripted value is queued only for cases where two skills compete.
    if (c.coin >= 0) random->PushInt(c.coin);
    EXPECT_EQ(Offered(*p), c.offered);
    // Nothing may be left in the queue, which shows that a scripted coin was really drawn.
    EXPECT_EQ(random->PendingInts(), 0u);
}

// An armed whirl beats a ready Stabbing. With both stabs ready, 0 gives Stabbing and 1
// ContinueStabbing; ContinueStabbing alone still comes before ShockWave. The sprints count only as
// a pair, so a single one gives way to ShockWave. With nothing ready Stabbing is offered, although
// it stands last in the list, so the fallback is not the list's first entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, PharaohChoiceTest,
    ::testing::Values(PharaohCase{"ArmedWhirl", true, {"WhirlHit", "Stabbing"}, -1, "WhirlHit"},
                      PharaohCase{"UnarmedWhirl", false, {"WhirlHit", "Stabbing"}, -1, "Stabbing"},
                      PharaohCase{"BothStabsHeads", false, {"Stabbing", "ContinueStabbing"}, 0, "Stabbing"},
                      PharaohCase{"BothStabsTails", false, {"Stabbing", "ContinueStabbing"}, 1, "ContinueStabbing"},
                      PharaohCase{"OnlyContinue", false, {"ContinueStabbing", "ShockWave"}, -1, "ContinueStabbing"},
                      PharaohCase{"BothSprintsTails", false, {"SprintStabbing", "SprintContinueStabbing"}, 1, "SprintContinueStabbing"},
                      PharaohCase{"OneSprintIsNotEnough", false, {"SprintStabbing", "ShockWave"}, -1, "ShockWave"},
                      PharaohCase{"BlockedContinueWithWave", false, {"ShockWave"}, -1, "ShockWave"},
                      PharaohCase{"NothingReady", false, {}, -1, "Stabbing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindRulesTest, APharaohStaggeredWhileItsWhirlCoolsDownStaysUnarmed) {
    auto* p = Fighter<Pharaonic>("Pharaonic", {0, 0, 0}, {P("WhirlHit"), P("Stabbing")});
    SetReady(*p, "WhirlHit", false);
    p->AddStation(S::HitParalysis);
    p->RemoveStation(S::HitParalysis);
    // Readiness is looked at when the stagger starts, so becoming ready afterwards changes
    // nothing.
    SetReady(*p, "WhirlHit", true);
    EXPECT_FALSE(p->isWhirlHit) << "a later stagger is needed";
    p->AddStation(S::HitParalysis);
    EXPECT_TRUE(p->isWhirlHit);
}

TEST_F(KindRulesTest, TheMummyGrabsWhenItCanAndClawsOtherwise) {
    // Claw comes first in the list, yet Embrace is offered while it is ready: the order here is
    // the kind's own, not the list's.
    auto* m = Fighter<Seeing<MummyMonster>>("MummyMonster", {0, 0, 0}, {P("Claw"), P("Embrace")});
    EXPECT_EQ(Offered(*m), "Embrace");
    SetReady(*m, "Embrace", false);
    EXPECT_EQ(Offered(*m), "Claw");
}

TEST_F(KindRulesTest, ABowCorpseAtItsBowsMinimumDistanceOffersTheBowReadyOrNot) {
    auto* r = Fighter<Seeing<RemoteCorpse>>("RemoteCorpse", {0, 0, 0},
                                            {Real<Archery>([](Archery& a) { a.minDistance = 4, a.maxDistance = 20; }), P("Boxing")});
    PlaceAhead(*r, 4);
    EXPECT_EQ(Offered(*r), "Archery");
    // At the minimum distance the bow is offered even when not ready. It is still not ready at
    // 3.99 m, so the switch to Boxing comes from the distance alone.
    SetReady(*r, "Archery", false);
    EXPECT_EQ(Offered(*r), "Archery");
    PlaceAhead(*r, 3.99f);
    EXPECT_EQ(Offered(*r), "Boxing");
}

TEST_F(KindRulesTest, TheMeleeCorpseOffersTheFirstOfItsList) {
    auto* m = Fighter<Seeing<MeleeCorpse>>("MeleeCorpse", {0, 0, 0}, {P("Slash"), P("Stick")});
    // Not ready and still offered: this kind goes by place in the list.
    SetReady(*m, "Slash", false);
    EXPECT_EQ(Offered(*m), "Slash");
}

TEST_F(KindRulesTest, SkillsAreTakenAgainWhenTheListReloads) {
    auto* g = Fighter<Seeing<Gnolls>>("Gnolls", {0, 0, 0}, {P("Stick")});
    Module::Skill* before = (*g->skillCtrl())["Stick"];
    // The typed pointer is compared as a base pointer, since the lookup returns the base type.
    ASSERT_EQ(static_cast<Module::Skill*>(g->stick), before);
    // Loads the list again with a new asset. The stick pointer has to follow, or it would go on
    // pointing at a skill that is no longer in the list.
    g->skillCtrl()->allSkill({P("Stick")});
    EXPECT_NE(static_cast<Module::Skill*>(g->stick), before);
    EXPECT_EQ(static_cast<Module::Skill*>(g->stick), (*g->skillCtrl())["Stick"]);
}

TEST_F(KindRulesTest, BossesSeeALivingPlayerEverywhereAndAreNeverStealthKilled) {
    // Stealth would help against other eyes; the three bosses must see the player all the same.
    player->AddStation(Player::Station::Stealth);
    auto* b = Fighter<BossGnolls>("BossGnolls", {0, 0, -30}, {});
    auto* a = Fighter<Anubis>("Anubis", {5, 0, -30}, {});
    auto* p = Fighter<Pharaonic>("Pharaonic", {10, 0, -30}, {});
    // The type is spelled out because the three pointers have different types, from which no
    // common list type can be deduced.
    for (Monster* m : std::initializer_list<Monster*>{b, a, p}) {
        EXPECT_TRUE(m->isSeePlayer());
        EXPECT_FALSE(m->canAss());
        EXPECT_FALSE(m->canExc());
        EXPECT_FLOAT_EQ(dynamic_cast<AttackMonster*>(m)->seePlayerFightTime(), 0);
    }
    // Being alive is still a condition for the boss itself: once dead it sees nobody.
    a->initStation(Module::InitStation::Dead);
    EXPECT_FALSE(a->isSeePlayer());
}

// Uses the melee corpse as the measure, its speed being the plain one for each style. Walking is
// the same for all three; running is four times the corpse's speed for the pharaoh and twice for
// the mummy.
TEST_F(KindRulesTest, RunningMultipliesThePharaohsAndTheMummysSpeed) {
    auto* p = Fighter<Pharaonic>("Pharaonic", {0, 0, 0}, {});
    auto* m = Fighter<MummyMonster>("MummyMonster", {5, 0, 0}, {});
    auto* c = Fighter<MeleeCorpse>("MeleeCorpse", {10, 0, 0}, {});
    for (MoveStyle style : {MoveStyle::Walk, MoveStyle::Run}) {
        // All three change style before any speed is read, so both sides of the comparison are in
        // the same style.
        for (Monster* each : std::initializer_list<Monster*>{p, m, c}) each->SwitchMoveStyle(style);
        const float base = c->moveSpeed();
        // With a base of 0 the products would match whatever the factors were.
        ASSERT_GT(base, 0);
        EXPECT_FLOAT_EQ(p->moveSpeed(), style == MoveStyle::Run ? 4 * base : base);
        EXPECT_FLOAT_EQ(m->moveSpeed(), style == MoveStyle::Run ? 2 * base : base);
    }
}

// ---- footsteps and idle sounds ----

TEST_F(KindRulesTest, AGnollsFirstRightStepPlaysTheFirstOfThePair) {
    const std::vector<std::string> steps = {"hufa_walk4", "hufa_walk3", "hufa_walk2", "hufa_walk1"};
    // All four names are loaded, so a wrong pick would be heard and recorded as well.
    Sounds(steps);
    auto* g = Fighter<Gnolls>("Gnolls", {0, 0, 0}, {});
    g->animatorCtrl()->Play("zou", 0, Module::AnimationFlag::None);
    // The walk's own events, right then left: the order in which the step sounds first play.
    std::vector<std::string> order;
    // At most 40 slices of 0.05 s, that is 2 s, ending early once three different sounds have been
    // heard.
    for (int i = 0; i < 40 && order.size() < 3; ++i) {
        Seconds(0.05f);
        // Keeps the first time each name is heard. Two names first heard in one slice would go in
        // by list order, so the slice must stay shorter than the gap between steps.
        for (const std::string& n : steps)
            if (Playing(n) > 0 && std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    }
    // Right, left, right: the right foot starts with walk4 and goes on to walk3, with the left
    // foot's walk2 between them.
    EXPECT_EQ(order, (std::vector<std::string>{"hufa_walk4", "hufa_walk2", "hufa_walk3"}));
}

TEST_F(KindRulesTest, AGnollStepFromAnotherLayerPlaysNothing) {
    Sounds({"hufa_walk4"});
    auto* g = Fighter<Gnolls>("Gnolls", {0, 0, 0}, {});
    Steps(1);
    // Same clip, but reported from layer 1. Besides the silence, the right foot's index must not
    // move on.
    g->OnAnimationCallback("zou", 1, 0.25f);
    EXPECT_EQ(Playing("hufa_walk4"), 0);
    EXPECT_EQ(g->walkRightIndex, 0);
}

TEST_F(KindRulesTest, TheGrowlIsLockedForEightSecondsAndOffNearAWaitsEnd) {
    Sounds({"hufa_dihou"});
    auto* g = Fighter<Gnolls>("Gnolls", {0, 0, 0}, {});
    Steps(1);  // the distance to the player, for the sound's reach
    // A scripted 0 lets the growl play.
    random->PushInt(0);
    g->OnAnimationCallback("daiji", 0, 0.3f);
    EXPECT_EQ(Playing("hufa_dihou"), 1);
    EXPECT_TRUE(g->isPlayAudio);
    // Brackets the lock: still on at 7.8 s, off at 8.2 s.
    Seconds(7.8f);
    EXPECT_TRUE(g->isPlayAudio);
    Seconds(0.4f);
    EXPECT_FALSE(g->isPlayAudio);
    // The flag is a negative: false means that idle sounds are allowed. For a 5 s wait it turns
    // true at 5 - 2 = 3 s, and the check comes at 3.2 s.
    g->WaitWhile(5, {});
    EXPECT_FALSE(g->notIdleAudio);
    Seconds(3.2f);
    EXPECT_TRUE(g->notIdleAudio) << "off from 2 s before the wait's end";
    // Queued only to be left over: if the callback drew a coin, the count below would be 0.
    random->PushInt(0);
    g->OnAnimationCallback("daiji", 0, 0.3f);
    EXPECT_FALSE(g->isPlayAudio);
    EXPECT_EQ(random->PendingInts(), 1u) << "no coin drawn while idle sounds are off";
}

TEST_F(KindRulesTest, TheMummyMoansOncePerTenSeconds) {
    Sounds({"munaiyi_diyu1"});
    auto* m = Fighter<MummyMonster>("MummyMonster", {0, 0, 0}, {});
    m->OnAnimationCallback("Mummy@idle", 0, 0.5f);
    // True while the lock holds, here still at 9.8 s and no longer at 10.2 s.
    EXPECT_TRUE(m->isIdleAuido);
    Seconds(9.8f);
    EXPECT_TRUE(m->isIdleAuido);
    Seconds(0.4f);
    EXPECT_FALSE(m->isIdleAuido);
}

// ---- dropped weapons ----

struct DropCase {
    // Names one broken arm and what its weapon must do. The arrow's visibility is used for the bow
    // corpse only, and bodySeconds is how long a dropped weapon keeps its rigid body, 0 when
    // nothing drops.
    const char* name;
    bool remote;
    MonsterDir side;
    bool arrowShown;
    bool drops;
    bool inactiveLayer;
    float bodySeconds;
};

class DropTest : public KindRulesTest, public ::testing::WithParamInterface<DropCase> {};

// Breaks one arm, then checks the report, the body, the parent and the layer together, since a
// drop must change them as a set.
TEST_P(DropTest, AnArmBreakDropsItsWeapon) {
    const DropCase& c = GetParam();
    engine::Ref<engine::SceneObject> weapon;
    Monster* m = nullptr;
    if (c.remote) {
        m = Fighter<RemoteCorpse>("RemoteCorpse", {0, 0, 0}, {}, [&](RemoteCorpse& r) {
            r.jian = engine::Ref<engine::SceneObject>(Child(r, "jian", {0.3f, 1.2f, 0.2f}, c.arrowShown)->gameObject());
            r.gong = engine::Ref<engine::SceneObject>(Child(r, "gong", {-0.3f, 1.2f, 0.2f})->gameObject());
            // Right watches the arrow and any other side the bow.
            weapon = c.side == MonsterDir::Right ? r.jian : r.gong;
        });
    } else {
        m = Fighter<MeleeCorpse>("MeleeCorpse", {0, 0, 0}, {}, [&](MeleeCorpse& r) {
            r.dao = engine::Ref<engine::SceneObject>(Child(r, "dao", {0.3f, 1.2f, 0.2f})->gameObject());
            r.dun = engine::Ref<engine::SceneObject>(Child(r, "dun", {-0.3f, 1.2f, 0.2f})->gameObject());
            // The Mid case lands on the shield here, which then has to stay exactly as it was.
            weapon = c.side == MonsterDir::Right ? r.dao : r.dun;
        });
    }
    // The arm is a bare part made for the test; the side set on it selects the weapon.
    engine::SceneObject* armObject = world->CreateObject("Arm", m->transform().Get());
    auto* arm = armObject->AddComponent<ArmPart>();
    arm->partDir = c.side;
    // Read before the break, as some drops change the layer and the rest must keep this one.
    const int32_t layerBefore = weapon->layer();
    int dropped = 0;
    const Module::Subscription reports = KindEvents::onWeaponDropped().Subscribe([&](const Monster&, const engine::SceneObject& o) {
        // The report has to name the very weapon watched, not just any weapon of the monster.
        EXPECT_EQ(&o, weapon.Get());
        ++dropped;
    });
    m->BreakPart(arm);
    EXPECT_EQ(dropped, c.drops ? 1 : 0);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->GetComponent<engine::Rigidbody>() != nullptr, c.drops);
    // A dropped weapon hangs on no parent any more; one not dropped keeps its parent.
    EXPECT_EQ(weapon->transform()->parent() == nullptr, c.drops);
    EXPECT_EQ(weapon->layer(), c.inactiveLayer ? MaskLayer::unActiveThing() : layerBefore);
    // The rest follows the body's lifetime, which exists only after a drop.
    if (!c.drops) return;
    // Brackets the removal by 0.2 s on each side: for 3 s the body is there at 2.8 s and gone at
    // 3.2 s.
    Seconds(c.bodySeconds - 0.2f);
    EXPECT_NE(weapon->GetComponent<engine::Rigidbody>(), nullptr);
    Seconds(0.4f);
    EXPECT_EQ(weapon->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(weapon) << "the weapon stays where it lies";
}

// Weapons on the left, shield and bow, change to the inactive layer; sword and arrow keep theirs.
// The melee corpse's weapons hold their body for 3 s, the bow corpse's for 2 s. A hidden arrow
// does not drop.
INSTANTIATE_TEST_SUITE_P(Cases, DropTest,
                         ::testing::Values(DropCase{"SwordRight", false, MonsterDir::Right, true, true, false, 3},
                                           DropCase{"ShieldLeft", false, MonsterDir::Left, true, true, true, 3},
                                           DropCase{"NothingMid", false, MonsterDir::Mid, true, false, false, 0},
                                           DropCase{"BowLeft", true, MonsterDir::Left, true, true, true, 2},
                                           DropCase{"ShownArrowRight", true, MonsterDir::Right, true, true, false, 2},
                                           DropCase{"HiddenArrowRight", true, MonsterDir::Right, false, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindRulesTest, TheDissolveDestroysBothWeapons) {
    auto* r = Fighter<RemoteCorpse>("RemoteCorpse", {0, 0, 0}, {}, [&](RemoteCorpse& c) {
        c.jian = engine::Ref<engine::SceneObject>(Child(c, "jian", {0.3f, 1.2f, 0.2f})->gameObject());
        c.gong = engine::Ref<engine::SceneObject>(Child(c, "gong", {-0.3f, 1.2f, 0.2f})->gameObject());
    });
    // Copies of the references, so the checks follow the two objects themselves whatever happens
    // to the corpse's own fields.
    const engine::Ref<engine::SceneObject> jian = r->jian, gong = r->gong;
    r->BeginRongjie();
    // The check comes a step later, once the destruction has taken effect.
    Steps(1);
    EXPECT_FALSE(jian);
    EXPECT_FALSE(gong);
}

}  // namespace
}  // namespace Game::Testing

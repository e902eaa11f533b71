// The stealth-kill hint: on screen only in front of the camera, its gate, its least time shown
// and the close button for good.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "framework/core/LocalFileMgr.h"
#include "game/level/BattleProcedure.h"
#include "game/level/Mission.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/AssMonsterTips.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

// Hint() fetches the hint from the HUD of the running level, so it follows the live monsters frame
// by frame unless a test pauses the battle.
class AssTipsRun : public HudRunWorld {
public:
    AssMonsterTips* Hint() { return Part<AssMonsterTips>("AssTips"); }
};

TEST_F(AssTipsRun, OnScreenMeansInsideTheViewportAndInFront) {
    Player* p = Hero();
    ASSERT_TRUE(p && p->evCamera());
    const engine::Camera* camera = p->evCamera();
    const engine::Transform* t = camera->transform();
    EXPECT_TRUE(AssMonsterTips::InScreen(camera, t->position() + t->forward() * 5));
    // A point straight behind projects to the middle of the viewport as well, so only its negative
    // depth tells it from the one in front.
    EXPECT_FALSE(AssMonsterTips::InScreen(camera, t->position() - t->forward() * 5));  // behind
    EXPECT_FALSE(AssMonsterTips::InScreen(camera, t->position() + t->forward() * 5 + t->right() * 500));
    EXPECT_FALSE(AssMonsterTips::InScreen(nullptr, t->position()));
}

TEST_F(AssTipsRun, TheHintIsAllowedOnNormalUntilClosedForGood) {
    AssMonsterTips* hint = Hint();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->showTip);  // the first level on Normal, never closed
    hint->OnCloseBtn();
    EXPECT_FALSE(hint->showTip);
    EXPECT_EQ(Module::LocalFileMgr::GetInt(AssMonsterTips::ClosedKey), 1);
    hint->OnTeachComplete(TeachingName::CrouchTeaching);  // the rule again: closed stays closed
    EXPECT_FALSE(hint->showTip);
    // Clearing the stored flag does not reopen the hint by itself: showTip keeps its last result
    // until the crouch lesson's completion tests the rule again.
    Module::LocalFileMgr::SetInt(AssMonsterTips::ClosedKey, 0);
    hint->OnTeachComplete(TeachingName::MoveTeaching);  // another tutorial changes nothing
    EXPECT_FALSE(hint->showTip);
    hint->OnTeachComplete(TeachingName::CrouchTeaching);
    EXPECT_TRUE(hint->showTip);
}

TEST_F(AssTipsRun, CalmKillableMonstersOnScreenShowItAndOneOnGuardHidesItAfterItsTime) {
    AssMonsterTips* hint = Hint();
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    ASSERT_TRUE(monsters && monsters->exitMonster.size() >= 2);
    Frames(2);
    ASSERT_TRUE(hint->lastState) << "the level's first monsters stand calm in view";
    EXPECT_TRUE(hint->isShow);
    EXPECT_TRUE(hint->tipObj->gameObject()->activeSelf());
    BattleController::Instance().Pause("test");  // holds the monsters and the hint's game time
    Monster* last = monsters->exitMonster.back().Get();
    // The last monster is chosen because the whole list has to be read: a search that stopped at
    // the first killable monster would still answer true.
    last->SwitchFightState(FightState::Alert);  // on guard anywhere in the list: no hint
    EXPECT_FALSE(hint->HasCanAssMonster());
    // At 30 frames a second this is about 6.7 s, longer than the 5 s minimum, so a timer that ran
    // during the pause would have hidden the hint. lastState already has the new answer while
    // isShow keeps the hint up.
    Frames(200);  // paused: the least time does not run down
    EXPECT_FALSE(hint->lastState);
    EXPECT_TRUE(hint->isShow);
    BattleController::Instance().Continue("test");
    // 140 frames are 4.67 s and the 12 after them bring it to 5.07 s, one check on each side of
    // the limit.
    Frames(140);  // 4.7 s of play: still held
    EXPECT_TRUE(hint->isShow);
    Frames(12);  // past 5 s
    EXPECT_FALSE(hint->isShow);
    Frames(12);  // the slide out ends hidden
    EXPECT_FALSE(hint->tipObj->gameObject()->activeSelf());
}

TEST_F(AssTipsRun, AParalysedFightingMonsterCanStillBeKilled) {
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    ASSERT_TRUE(monsters && !monsters->exitMonster.empty());
    BattleController::Instance().Pause("test");
    Monster* m = monsters->exitMonster.front().Get();
    ASSERT_TRUE(AssMonsterTips::CanAss(m));
    m->SwitchFightState(FightState::Fight);
    EXPECT_FALSE(AssMonsterTips::CanAss(m));
    m->AddStation(MonsterStation::Paralysis);
    EXPECT_TRUE(AssMonsterTips::CanAss(m));
    // TimeLine outweighs Paralysis: the monster is still paralysed here and the answer is false
    // again.
    m->AddStation(MonsterStation::TimeLine);
    EXPECT_FALSE(AssMonsterTips::CanAss(m));
    BattleController::Instance().Continue("test");
}

TEST_F(AssTipsRun, TheHintIsAllowedOnlyOnNormalAfterTheCrouchTutorialAndUntilClosed) {
    BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    ASSERT_TRUE(procedure && procedure->mission);
    Mission* normal = procedure->mission;
    Mission* hard = Mission::Find(17002);
    ASSERT_TRUE(hard && hard->difficulte() == GameDifficulte::Hard);
    struct Case {
        const char* name;
        Mission* mission;
        bool crouchDone;
        int32_t closed;
        bool allowed;
    };
    // The first case meets the whole rule, and each other case breaks it in one point only.
    for (const Case c : {Case{"normal", normal, true, 0, true}, Case{"hard", hard, true, 0, false}, Case{"before the tutorial", normal, false, 0, false},
                         Case{"closed", normal, true, 1, false}}) {
        procedure->mission = c.mission;
        SetTutorial(TeachingName::CrouchTeaching, c.crouchDone);
        Module::LocalFileMgr::SetInt(AssMonsterTips::ClosedKey, c.closed);
        // A new component for each case, because the gate is read at the start and the HUD's own
        // hint has already read it.
        auto* fresh = engine::World::Current()->CreateObject("Hint")->AddComponent<AssMonsterTips>();
        Frames(1);  // its start reads the gate
        EXPECT_EQ(fresh->showTip, c.allowed) << c.name;
        engine::Destroy(fresh->gameObject());
        // Put back before the next pass, so that the level does not go on with another mission.
        procedure->mission = normal;
    }
}

}  // namespace
}  // namespace Game::Testing

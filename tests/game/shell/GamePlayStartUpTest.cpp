// The real start-up, headless: every step in its order with the waits between them, the gate's
// paths through the native side's answers, and the first window, on a fresh data folder and on
// one a first start has used.
#include <gtest/gtest.h>

#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BootWorld.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "framework/assets/Config.h"
#include "framework/core/Channel.h"
#include "framework/data/GameInfo.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/commerce/OpenAppUI.h"

namespace Game::Testing {
namespace {

const std::vector<std::string> kStepOrder = {
    "Setting.Init",     "DataMgr.Init",      "PlayerInfo.Init",    "Language.Init",      "Analytics.Init",
    "GameInfo.Init",    "Commercialize.Init", "SpriteLoader.Init", "Mission.Init",       "PropEntity.Init",
    "LocalSave.Init",   "GameService.Init",  "Platform.Init",      "WeaponManager.Init", "Collection.Init",
    "DailyTask.Init",   "Achievement.Init",  "TeachingManager.Init", "GamePlay.StartGame",
};

template <class Row>
std::vector<std::shared_ptr<Row>> Rows() {
    Module::SqlService<Row>* service = nullptr;
    if (!Module::SqlData::TryGetValue(service)) return {};
    return service->tableList();
}

std::optional<std::string> UserType() {
    for (const auto& row : Rows<Module::PlayerSaveData>())
        if (row->ID == 1) return row->userType;
    return std::nullopt;
}

bool LoadingFrozen() {
    for (const auto& key : Module::UICommpont::GetFreezeList())
        if (key == Module::FreezeKey(GamePlay::LoadingStyle)) return true;
    return false;
}

OpenAppUI* OpeningScreen() {
    if (!Module::UIController::HasInstance()) return nullptr;
    return dynamic_cast<OpenAppUI*>(Module::UIController::Instance().Get(std::string(GamePlay::OpenAppUI))->viewBase());
}

class GamePlayStartUpTest : public BootWorld {
protected:
    // Boots and runs until the opening screen has opened.
    void BootToOpeningScreen() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); })) << "OpenAppUI never opened";
    }
};

TEST_F(GamePlayStartUpTest, FreshFolderRunsEveryStepInOrderAndOpensTheOpeningScreen) {
    BootToOpeningScreen();

    std::vector<std::string> names;
    for (const StepRecord& s : steps) names.push_back(s.name);
    EXPECT_EQ(names, kStepOrder);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GE(steps[i].ended, steps[i].began) << steps[i].name;
        if (i > 0) {
            EXPECT_EQ(steps[i].began, steps[i - 1].ended) << steps[i].name << " begins when the step before is done";
        }
    }
    // Work done inside Init does not hold start-up; loads do, and the first screen waits for the
    // scene and the gate.
    EXPECT_EQ(steps[0].ended, steps[0].began);
    EXPECT_EQ(steps[1].ended, steps[1].began);
    EXPECT_GT(steps[3].ended, steps[3].began) << "Language.Init waits for its table";
    EXPECT_GT(steps[7].ended, steps[7].began) << "SpriteLoader.Init waits for its index";
    EXPECT_EQ(steps[8].ended, steps[8].began) << "a step without a manager leaves the process done";
    EXPECT_GT(steps[18].ended, steps[18].began) << "StartGame waits for the scene and the gate";
    EXPECT_TRUE(GamePlay::Instance()->process->IsDone());

    // The gate asked the native side in order, and a registered player saw no dialog.
    EXPECT_EQ(GateCalls(), (std::vector<std::string>{"AntiaddictionManager.IsRegistered", "AntiaddictionManager.GetUserType"}));
    EXPECT_EQ(UserType(), "1");

    // The databases and the first player rows are on disk; one start counted.
    EXPECT_TRUE(std::filesystem::exists(root / "Config.db"));
    EXPECT_TRUE(std::filesystem::exists(root / "Data.db"));
    EXPECT_EQ(Rows<Module::PlayerInfoSaveData>().size(), 1u);
    EXPECT_EQ(Module::GameInfo::enterGameCount(), 1);

    // The opening screen holds the continuation to the main menu and has lifted the loading freeze.
    ASSERT_NE(OpeningScreen(), nullptr);
    EXPECT_TRUE(static_cast<bool>(OpeningScreen()->callBack));
    Frames(2);
    EXPECT_FALSE(LoadingFrozen());
    EXPECT_TRUE(GamePlay::Instance()->firstGame);
}

TEST_F(GamePlayStartUpTest, TheBootSceneBuildsTheEntryWithItsConfigurationAndKeepAliveObjects) {
    Boot();
    Frames(1);
    GamePlay* entry = GamePlay::Instance();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->config(), nullptr);
    EXPECT_EQ(entry->config()->channel, Module::ChannelType::TapTap);
    EXPECT_EQ(Module::Channel::channel(), Module::ChannelType::TapTap) << "the channel comes from the configuration";
    ASSERT_NE(entry->renderData, nullptr);
    EXPECT_EQ(entry->renderData->rendererFeatures.size(), 3u);
    EXPECT_TRUE(entry->firstGame);
    EXPECT_FALSE(entry->GMUI);
    // The entry outlives the boot scene: "UIScene" replaces it, the audio service's objects stay.
    ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); }));
    EXPECT_EQ(GamePlay::Instance(), entry);
    EXPECT_NE(world->Find("GamePlay/Audio/Music"), nullptr);
    EXPECT_NE(world->Find("UIRoot"), nullptr);
}

TEST_F(GamePlayStartUpTest, TheOpeningScreensContinuationOpensTheMainMenu) {
    BootToOpeningScreen();
    OpeningScreen()->TimelineComplete();
    const auto& queued = Module::UIController::Instance().readyOpenWindow();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.front().ui->winName(), "MainUI");
    EXPECT_EQ(queued.front().tween, Module::UITweenType::Fade);
}

// One gate path: the native side's answers, then what start-up shows.
struct GateCase {
    const char* name;
    bool registered;
    std::optional<std::string> loginState;
    int32_t userType;
    std::vector<std::string> calls;
    bool opensScreen;
    bool quits;
    bool showsNoTimeBox;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class GatePathTest : public GamePlayStartUpTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GatePathTest, EndsAsTheAnswersSay) {
    const GateCase& c = GetParam();
    engine::NativeAnswers& answers = engine::NativeSide::Answers();
    answers.registered = c.registered;
    answers.loginState = c.loginState;
    answers.userType = c.userType;
    Boot();
    RunUntil([this] { return Opened("OpenAppUI") || engine::Application::IsQuitRequested() || Module::CommonPopup::isPopup; });
    Frames(60);

    EXPECT_EQ(GateCalls(), c.calls);
    EXPECT_EQ(Opened("OpenAppUI"), c.opensScreen);
    EXPECT_EQ(GamePlay::Instance()->process->IsDone(), c.opensScreen) << "start-up ends only with the first window";
    EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits);
    if (!c.showsNoTimeBox) return;

    // Only the message box is shown: the loading screen is gone, no window opened, and its one
    // button quits.
    Module::CommonPopup* box = Module::CommonPopup::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(box->title->text, "贴心小提示");
    EXPECT_EQ(box->content->text, "亲爱的玩家,根据国家防沉迷政策,您今日剩余的游戏时长为0,快去休息一下吧~");
    EXPECT_EQ(box->buttons[0].noIconContent->text, "退出游戏");
    EXPECT_FALSE(box->buttons[1].button->gameObject()->activeSelf());
    EXPECT_FALSE(LoadingFrozen());
    EXPECT_TRUE(windows.empty());
    EXPECT_NE(UserType(), "1") << "a refused player is asked again next time";
    box->buttons[0].button->Press();
    Frames(2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

const std::string kRegistered = "AntiaddictionManager.IsRegistered";
const std::string kDialog = "AntiaddictionManager.ShowRealNameDialog";
const std::string kUserType = "AntiaddictionManager.GetUserType";

INSTANTIATE_TEST_SUITE_P(
    Gate, GatePathTest,
    ::testing::Values(GateCase{"Registered", true, "0", 0, {kRegistered, kUserType}, true, false, false},
                      GateCase{"UnregisteredAnswersZero", false, "0", 0, {kRegistered, kDialog, kUserType}, true, false, false},
                      GateCase{"UnregisteredRefuses", false, "1", 0, {kRegistered, kDialog}, false, true, false},
                      GateCase{"UnregisteredAnswersEmpty", false, "", 0, {kRegistered, kDialog}, false, true, false},
                      GateCase{"DialogNeverAnswers", false, std::nullopt, 0, {kRegistered, kDialog}, false, false, false},
                      GateCase{"PlayTimeUsedUp", true, "0", 2, {kRegistered, kUserType}, false, false, true}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// Runs a whole first start in a child process on the same folder, as an earlier launch of the
// application would; the child reports the player id it computed through a pipe.
std::optional<std::string> FirstStartInChild(BootWorld& fixture) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        fixture.Boot();
        const bool opened = fixture.RunUntil([&] { return fixture.Opened("OpenAppUI"); });
        const std::string pid = Module::PlayerInfo::pid();
        if (write(fds[1], pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) _exit(3);
        fixture.world->SendApplicationQuit();
        fixture.world->Shutdown();
        _exit(opened ? 0 : 2);
    }
    close(fds[1]);
    std::string pid;
    char buffer[128];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) pid.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return pid;
}

TEST_F(GamePlayStartUpTest, UsedFolderKeepsThePlayerAndSkipsThePlayTimeQuestion) {
    const std::optional<std::string> firstPid = FirstStartInChild(*this);
    ASSERT_TRUE(firstPid.has_value()) << "the first start did not reach the opening screen";
    ASSERT_EQ(firstPid->size(), 32u);

    // This time the native side would refuse: the stored userType "1" means it is not asked.
    engine::NativeSide::Answers().userType = 2;
    BootToOpeningScreen();
    EXPECT_EQ(GateCalls(), (std::vector<std::string>{"AntiaddictionManager.IsRegistered"}));
    EXPECT_EQ(Module::PlayerInfo::pid(), *firstPid);
    EXPECT_EQ(Rows<Module::PlayerInfoSaveData>().size(), 1u);
    EXPECT_EQ(Module::GameInfo::enterGameCount(), 2);
}

}  // namespace
}  // namespace Game::Testing

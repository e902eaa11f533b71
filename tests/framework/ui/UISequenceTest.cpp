// Window chains: registration by ID, the chain as popups and as normal windows, interruption.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

using Testing::WindowWorld;

// Checks how a UISequence opens its queued windows one after another through the UIController, and
// when its completion callback runs. SetUp names the views that the chains refer to, a test fills
// a chain with Add and starts it with Open or Popup, and Settle lets the queued transitions finish
// before the stack is read. A chain moves on when its current window is hidden or closed.
class UISequenceTest : public WindowWorld {
public:
    void SetUp() override {
        WindowWorld::SetUp();
        View("RewardUI");
        View("A");
        View("B");
    }
    UIController& ui() { return UIController::Instance(); }
};

TEST_F(UISequenceTest, ASecondChainWithTheSameIdRunsUnregistered) {
    auto first = UISequence::Create("gifts");
    engine::LogCapture capture;
    auto second = UISequence::Create("gifts");
    // The duplicate ID is logged as an error, but Create still returns a chain that works.
    EXPECT_TRUE(capture.HasError("已有gifts的UI队列"));
    EXPECT_EQ(UISequence::GetSequence("gifts"), first);
    int done = 0;
    second->OnComplete([&] { ++done; });
    second->Open();  // empty: completes at once, touching no window
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UISequence::GetSequence("gifts"), first);  // the second never unregisters the first
    EXPECT_TRUE(ui().readyOpenWindow().empty());
    EXPECT_EQ(UISequence::GetSequence("none"), nullptr);
}

TEST_F(UISequenceTest, NormalWindowsMoveOnWhenTheCurrentOneIsHidden) {
    auto chain = UISequence::Create();
    chain->Add("A", UITweenType::None, OpenFlag::Inorder);
    chain->Add("B", UITweenType::None, OpenFlag::Inorder);
    int done = 0;
    chain->OnComplete([&] { ++done; });
    chain->Open();
    EXPECT_EQ(chain->type(), 0);
    // The count covers windows still waiting: two were added and A has already been taken, which
    // leaves 1.
    EXPECT_EQ(chain->count(), 1);
    EXPECT_EQ(chain->currentUI(), ui().Get("A"));
    Settle();
    ui().Open("RewardUI", UITweenType::None);  // hides A: the chain opens B after it
    Settle();
    EXPECT_EQ(chain->currentUI(), ui().Get("B"));
    // A stays in the stack below the window that hid it, and B goes on top of both.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "RewardUI", "B"}));
    EXPECT_EQ(done, 0);
    ui().Close("B", UITweenType::None);
    Settle();
    EXPECT_EQ(done, 1);
}

TEST_F(UISequenceTest, InterruptRaisesOnCompleteOnceAndNoFurtherWindowOpens) {
    auto chain = UISequence::Create("rewards");
    for (int i = 0; i < 3; ++i) chain->Add("RewardUI", UITweenType::None, OpenFlag::Inorder);
    int done = 0;
    chain->OnComplete([&] { ++done; });
    chain->Popup();
    Settle();
    chain->Interrupt();
    // Completion is reported inside Interrupt itself, while the window is still open; the window
    // has to be closed separately below.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(chain->count(), 0);
    EXPECT_EQ(UISequence::GetSequence("rewards"), nullptr);
    ui().Close("RewardUI", UITweenType::None);
    Settle();
    EXPECT_TRUE(StackNames().empty());
    // The chain's handler is gone from the window, so this close could not open the two entries
    // that were waiting.
    EXPECT_TRUE(ui().Get("RewardUI")->onSequenceComplete.Empty());
    chain->Open();  // onComplete was cleared after the interruption
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Module

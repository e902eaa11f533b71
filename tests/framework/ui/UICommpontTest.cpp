#include "framework/ui/UICommpont.h"

#include <gtest/gtest.h>

namespace Module {
namespace {

struct RecordingMask : IFreezeMask {
    bool active = false;
    bool coloured = false;
    void SetMaskActive(bool a) override { active = a; }
    void ShowMask() override { coloured = true; }
    void HideMask() override { coloured = false; }
};

class UICommpontTest : public ::testing::Test {
public:
    void SetUp() override {
        UICommpont::Reset();
        UICommpont::SetMask(&mask);
    }
    void TearDown() override { UICommpont::Reset(); }
    RecordingMask mask;
};

TEST_F(UICommpontTest, OneKeyTwiceNeedsTwoUnfreezes) {
    UICommpont::FreezeUI("LoadScene");
    UICommpont::FreezeUI("LoadScene");
    UICommpont::UnFreezeUI("LoadScene");
    EXPECT_TRUE(UICommpont::isFreezed());
    EXPECT_TRUE(mask.active);
    UICommpont::UnFreezeUI("LoadScene");
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_FALSE(mask.active);
    UICommpont::UnFreezeUI("absent");
    EXPECT_FALSE(mask.active);
}

TEST_F(UICommpontTest, TheMaskColourStaysUntilTheListEmpties) {
    UICommpont::FreezeUI("k", true);
    UICommpont::FreezeUI("j", false);
    UICommpont::UnFreezeUI("k");
    EXPECT_TRUE(mask.active);
    EXPECT_TRUE(mask.coloured);
    UICommpont::UnFreezeUI("j");
    EXPECT_FALSE(mask.coloured);
}

TEST_F(UICommpontTest, ObjectKeysByIdAndClearing) {
    UICommpont::FreezeUI(FreezeKey(engine::ObjectId{42}));
    UICommpont::UnFreezeUI("42");
    EXPECT_TRUE(UICommpont::isFreezed());
    UICommpont::ClearList();
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_TRUE(mask.active);  // ClearList leaves the mask as it was
    UICommpont::FreezeUI("x", true);
    UICommpont::UnFreezeUIAll();
    EXPECT_FALSE(mask.active);
    EXPECT_TRUE(UICommpont::GetFreezeList().empty());
}

}  // namespace
}  // namespace Module

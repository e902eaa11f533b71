// The typing tween: a label's text typed over a time by visible characters, rich-text tags whole.
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class TypeTweenTest : public testing::TweenWorld {
protected:
    // Each call makes a new object with a text component. The world owns it, so the pointer holds
    // only until the object is destroyed.
    Text* Label() {
        SceneObject* holder = world.CreateObject("Label");
        return holder->AddComponent<Text>();
    }
};

TEST_F(TypeTweenTest, TypesByCodePointsAndEndsWithTheWholeText) {
    Text* label = Label();
    Tween t = Tweens::Type(label, "ab死c", 1.0f).SetEase(Ease::Linear);
    // The label is emptied by the call itself, before any frame, so the old text does not show
    // while the typing waits for its first step.
    EXPECT_EQ(label->text, "");
    // Four visible characters over one second make one per frame.
    Frames(1);
    EXPECT_EQ(label->text, "a");
    Frames(1);
    EXPECT_EQ(label->text, "ab");
    Frames(1);
    EXPECT_EQ(label->text, "ab死");  // a three-byte character appears whole
    Frames(1);
    EXPECT_EQ(label->text, "ab死c");
    EXPECT_FALSE(t.IsActive());
}

struct TagCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool richText;
    const char* text;
    const char* half;  // shown half way
};

class TypeTweenTagTest : public TypeTweenTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TypeTweenTagTest, TagsAppearWholeOnlyWithRichText) {
    const TagCase& c = GetParam();
    Text* label = Label();
    Tweens::Type(label, c.text, 1.0f, c.richText).SetEase(Ease::Linear);
    // Half of the characters that count are shown. "<b>abcd</b>" counts 4 and shows 2 after its
    // opening tag. Without rich text, "<b>a</b>" counts all 8 and shows 4, which cuts at "<b>a".
    Frames(2);
    EXPECT_EQ(label->text, c.half);
    Frames(2);
    EXPECT_EQ(label->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeTweenTagTest,
                         ::testing::Values(TagCase{"Rich", true, "<b>abcd</b>", "<b>ab"},
                                           TagCase{"RichClosingTagFollowsTheLastOfAWord", true, "<i>ab</i>cd", "<i>ab</i>"},
                                           TagCase{"UnclosedBracketIsText", true, "a<bc", "a<"},
                                           TagCase{"Plain", false, "<b>a</b>", "<b>a"}),
                         [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST_F(TypeTweenTest, StopsSilentlyWhenTheLabelDies) {
    Text* label = Label();
    bool completed = false;
    Tween t = Tweens::Type(label, "abcd", 1.0f).OnComplete([&completed] { completed = true; });
    Frames(1);
    Destroy(label->gameObject());
    // Enough frames for the whole second, so an unset flag shows that the typing was stopped and
    // not just unfinished.
    Frames(4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

// A null label gives back an inactive handle, which can be asked like any other.
TEST_F(TypeTweenTest, NoLabelStartsNothing) { EXPECT_FALSE(Tweens::Type(nullptr, "a", 1.0f).IsActive()); }

}  // namespace
}  // namespace engine

// The CPU-side texture: pixels set one by one or all at once, read back, and uploaded by Apply;
// a wrong-sized buffer or a pixel outside is refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Texture.h"

namespace engine {
namespace {

TEST(Texture2DTest, PixelsAreSetReadBackAndOnlyAppliedCopiesReachTheUpload) {
    Texture2D tex("Mask", 3, 2);
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.height(), 2);
    ASSERT_EQ(tex.GetPixels32().size(), 6u);
    EXPECT_EQ(tex.appliedPixels(), std::vector<Color32>(6)) << "clear and applied at creation";

    std::vector<Color32> pixels(6, Color32{255, 255, 255, 255});
    pixels[1 + 1 * 3] = Color32{255, 255, 255, 0};  // x 1, y 1
    ASSERT_TRUE(tex.SetPixels32(pixels));
    EXPECT_EQ(tex.GetPixel(1, 1), (Color32{255, 255, 255, 0}));
    EXPECT_EQ(tex.GetPixel(0, 1).a, 255);
    EXPECT_EQ(tex.appliedPixels()[4], Color32{}) << "not uploaded before Apply";
    tex.Apply();
    EXPECT_EQ(tex.appliedPixels(), pixels);
    EXPECT_EQ(tex.applyCount(), 1);

    tex.SetPixel(2, 0, Color32{1, 2, 3, 4});
    EXPECT_EQ(tex.GetPixels32()[2], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(tex.appliedPixels()[2], (Color32{255, 255, 255, 255}));
}

TEST(Texture2DTest, AWrongSizedBufferAndPixelsOutsideAreRefused) {
    Texture2D tex("Mask", 2, 2);
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3, Color32{9, 9, 9, 9})));
    EXPECT_EQ(tex.GetPixels32(), std::vector<Color32>(4));
    tex.SetPixel(2, 0, Color32{9, 9, 9, 9});
    tex.SetPixel(0, -1, Color32{9, 9, 9, 9});
    EXPECT_EQ(tex.GetPixels32(), std::vector<Color32>(4));
    EXPECT_EQ(tex.GetPixel(5, 5), Color32{});
    Texture2D empty("Empty", -1, 4);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_TRUE(empty.GetPixels32().empty());
}

}  // namespace
}  // namespace engine

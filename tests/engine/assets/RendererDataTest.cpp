/*
 * Reads renderer files from JSON text, with no world or asset folder. A good file yields its
 * features in file order, and a malformed one yields null and a reason in the caller's error
 * string.
 */
#include "engine/assets/RendererData.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(RendererDataTest, ReadsTheFeaturesInOrderWithTheirSwitches) {
    std::string error;
    auto data = RendererData::Read("Assets/Bundles/Render/Forward.renderer",
                                   R"({"rendererFeatures": [{"name": "Outline"}, {"name": "StealthView", "isActive": false}]})", error);
    ASSERT_NE(data, nullptr) << error;
    ASSERT_EQ(data->rendererFeatures.size(), 2u);
    EXPECT_EQ(data->rendererFeatures[0].name, "Outline");
    EXPECT_TRUE(data->rendererFeatures[0].isActive) << "a feature is on unless the file says otherwise";
    EXPECT_FALSE(data->rendererFeatures[1].isActive);
    // The feature list may be missing, but if present it must be an array.
    EXPECT_NE(RendererData::Read("x", "{}", error), nullptr) << "no features is a valid renderer";
}

TEST(RendererDataTest, RefusesMalformedFiles) {
    // A feature needs a name, and its switch must be a boolean: the string "yes" is refused, not
    // converted.
    for (const char* bad : {"[]", "not json", R"({"rendererFeatures": 3})", R"({"rendererFeatures": [{"isActive": true}]})",
                            R"({"rendererFeatures": [{"name": "A", "isActive": "yes"}]})"}) {
        std::string error;
        EXPECT_EQ(RendererData::Read("x", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine

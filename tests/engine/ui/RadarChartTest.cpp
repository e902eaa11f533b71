// The radar chart keeps its tagged values in the given order until cleared or replaced.
#include "engine/ui/RadarChart.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace engine {
namespace {

TEST(RadarChartTest, SetDataReplacesTheTaggedValuesInOrderAndClearDropsThem) {
    auto world = std::make_unique<World>();
    auto* chart = world->CreateObject("Radar")->AddComponent<RadarChart>();
    chart->SetData({{0.25f, 1}, {0.1f, 2}});
    chart->SetData({{0.5f, 3}, {1.0f, 4}, {0.1f, 2}});
    ASSERT_EQ(chart->values().size(), 3u);
    EXPECT_FLOAT_EQ(chart->values()[0].value, 0.5f);
    EXPECT_EQ(chart->values()[0].tag, 3);
    EXPECT_EQ(chart->values()[2].tag, 2);
    chart->Clear();
    EXPECT_TRUE(chart->values().empty());
}

}  // namespace
}  // namespace engine

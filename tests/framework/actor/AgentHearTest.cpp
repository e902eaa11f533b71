// Hearing: earshot, blockers on each ear's mask or one mask for all, the filter, no list when
// nobody hears, and the event handed to the ear.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "SensorTestKit.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/actor/AgentHear.h"

namespace Module::Testing {
namespace {

using engine::Vector3;

// Ears are kept in a static list, so the fixture clears it after every test. The destructor body
// runs before the members are destroyed, which means the reset comes while the world still exists.
class AgentHearTest : public ::testing::Test {
protected:
    AgentHearTest() { engine::Time::SetFixedDeltaTime(0.0f); }
    ~AgentHearTest() override { AgentHear::Reset(); }

    // The ear's own mask applies when a TrySensor call passes none. Ears are listed in the order
    // of creation, which the tests rely on when they compare lists.
    AgentHear* Ear(const char* name, Vector3 at, float range) {
        engine::SceneObject* o = world.CreateObject(name);
        o->transform()->SetPosition(at);
        AgentHear* ear = o->AddComponent<AgentHear>();
        ear->hearRange = range;
        ear->layerMask = kBlockMask;
        return ear;
    }
    void Wall(Vector3 at) {
        engine::SceneObject* wall = world.CreateObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        // The wall is 4 wide and 4 high but 0.2 thin along z, so it blocks sound that travels
        // along z.
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    }

    engine::World world;
};

struct EarshotCase {
    const char* name;
    float distance;
    bool wall;
    bool heard;
};

class EarshotTable : public AgentHearTest, public ::testing::WithParamInterface<EarshotCase> {};

TEST_P(EarshotTable, ARangeOfThreeHearsARadiusOfTwo) {
    const EarshotCase& c = GetParam();
    // The ear's range and the sound's radius add up: 3 + 2 = 5, which puts 4.9 inside and 5.1
    // outside.
    AgentHear* ear = Ear("Ear", {0, 1, c.distance}, 3);
    if (c.wall) Wall({0, 1, c.distance * 0.5f});
    const auto heard = AgentHear::TrySensor({0, 1, 0}, 2, nullptr);
    // Asserted rather than expected, because the list is dereferenced below.
    ASSERT_EQ(heard.has_value(), c.heard);  // nobody hearing gives no list at all
    if (c.heard) {
        EXPECT_EQ(*heard, std::vector<AgentHear*>{ear});
    }
}

const EarshotCase kEarshot[] = {
    {"At4_9", 4.9f, false, true},
    {"At5_1", 5.1f, false, false},
    {"At4_9BehindAWall", 4.9f, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, EarshotTable, ::testing::ValuesIn(kEarshot),
                         [](const ::testing::TestParamInfo<EarshotCase>& info) { return std::string(info.param.name); });

TEST_F(AgentHearTest, OneMaskForAllAndAFilterKeepTheListOrder) {
    AgentHear* a = Ear("A", {0, 1, 2}, 1);
    AgentHear* b = Ear("B", {2, 1, 0}, 1);
    AgentHear* c = Ear("C", {-2, 1, 0}, 1);
    // All three ears are 2 away, within 1 + 2 = 3. The wall stands between the sound and A; the
    // paths to B and C run along x at z 0 and miss it.
    Wall({0, 1, 1});
    auto own = AgentHear::TrySensor({0, 1, 0}, 2, nullptr);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(*own, (std::vector<AgentHear*>{b, c}));
    // The mask given here replaces those of the ears. With no layer in it nothing blocks, so A is
    // heard through the wall.
    auto open = AgentHear::TrySensor({0, 1, 0}, 2, 0u, nullptr);
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(*open, (std::vector<AgentHear*>{a, b, c}));
    // The filter returns true for the ears to keep.
    auto filtered = AgentHear::TrySensor({0, 1, 0}, 2, 0u, [c](AgentHear* h) { return h != c; });
    EXPECT_EQ(*filtered, (std::vector<AgentHear*>{a, b}));

    // Disabling takes the ear out of the static list and leaves the others in order.
    c->SetEnabled(false);
    EXPECT_EQ(AgentHear::agentHears(), (std::vector<AgentHear*>{a, b}));
}

TEST_F(AgentHearTest, SensorHandsThePointAndArguments) {
    AgentHear* ear = Ear("Ear", {0, 0, 0}, 1);
    Vector3 point;
    std::string said;
    ear->onHearTarget.Add([&](Vector3 p, const AgentHear::Args& args) {
        point = p;
        said = std::any_cast<std::string>(args.at(0));
    });
    // The argument is wrapped as a std::string on purpose: std::any_cast needs the exact type, and
    // a bare literal would be held as a const char* and make the cast throw.
    ear->Sensor({1, 2, 3}, {std::string("shot")});
    EXPECT_EQ(point, (Vector3{1, 2, 3}));
    EXPECT_EQ(said, "shot");
}

}  // namespace
}  // namespace Module::Testing

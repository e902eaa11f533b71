// The world digest: its hash, its exact numbers, the same text for two worlds built alike, and a
// change in each section showing in that section's hash only.
#include "StateDigest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"

namespace tomb {
namespace {

// Two digests made by the same wrong hash would still agree with each other, so fixed reference
// values pin the algorithm. Hex16 pads with zeros to 16 digits, which keeps the hashes equally
// long.
TEST(StateDigest, HashesWithFnv1a64) {
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    EXPECT_EQ(Hex16(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
    EXPECT_EQ(Hex16(1), "0000000000000001");
}

// The text is the shortest that reads back to the same value in its own type: a third takes 8
// digits as a float and 16 as a double. Widening floats to double first would turn 0.1f into a
// long tail of digits. Negative zero keeps its sign.
TEST(StateDigest, WritesNumbersExactly) {
    EXPECT_EQ(digest::Number(0.1f), "0.1");
    EXPECT_EQ(digest::Number(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(digest::Number(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(digest::Number(-0.0f), "-0");
    EXPECT_EQ(digest::Number(1e-45f), "1e-45");
}

// One world built the same way each time, on a fresh data folder, with a given seed.
class DigestWorld {
public:
    // Prefs, the save file, the data path and the random source are shared by the whole process,
    // so they are pointed at the new folder and reset before anything is built. InitLocalFile
    // comes after the path is set.
    explicit DigestWorld(uint32_t seed) : folder_("digest") {
        engine::Paths::SetPersistentData(folder_.path());
        engine::Prefs::Reset();
        Module::LocalSaveFile::Reset();
        engine::Random::SetSource(nullptr);
        engine::Random::InitState(seed);
        world = std::make_unique<engine::World>();
        engine::SceneObject* a = world->CreateObject("A");
        engine::SceneObject* b = world->CreateObject("B", a->transform());
        b->transform()->SetLocalPosition({1.5f, 0.25f, -3});
        // A second B under the same parent, so that a name alone does not identify an object in
        // the digest.
        world->CreateObject("B", a->transform());
        Module::LocalSaveFile::InitLocalFile(Module::LocalSave::savePath);
        engine::Prefs::SetInt("volume", 3);
        world->Step(1.0f / 30.0f);
    }
    // Members are destroyed in reverse order of declaration, which would remove folder_ before
    // world. Resetting the world here first lets it go while its folder still exists.
    ~DigestWorld() {
        world.reset();
        engine::Prefs::Reset();
        Module::LocalSaveFile::Reset();
    }
    StateDigest Take() const { return TakeStateDigest(*world); }

    // Public so that the change cases can reach the objects in it.
    std::unique_ptr<engine::World> world;

private:
    testing::TempFolder folder_;
};

TEST(StateDigest, TwoWorldsBuiltAlikeGiveTheSameText) {
    // The first world is torn down before the second is built, since both would use the same
    // process-wide prefs, save and random state. Just its text outlives the block.
    std::string first;
    {
        DigestWorld w(7);
        first = w.Take().Text();
    }
    DigestWorld w(7);
    const StateDigest second = w.Take();
    EXPECT_EQ(second.Text(), first);
    ASSERT_EQ(second.sections.size(), 4u);
    EXPECT_EQ(second.sections[0].name, "Clock");
    EXPECT_EQ(second.sections[3].name, "Stored");
    // The index in brackets tells the second B from its namesake.
    EXPECT_NE(second.Text().find("/A[0]/B[1]"), std::string::npos) << second.Text();
    EXPECT_NE(second.Text().find("pos=1.5 0.25 -3"), std::string::npos) << second.Text();
    EXPECT_NE(second.Text().find("pref volume=3"), std::string::npos) << second.Text();
}

// A single edit to a built world. The section is an index into StateDigest::sections, so
// reordering the sections means renumbering the cases.
struct Change {
    const char* name;
    size_t section;  // the one section whose hash changes
    std::function<void(DigestWorld&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class StateDigestChange : public ::testing::TestWithParam<Change> {};

TEST_P(StateDigestChange, ShowsInItsSectionOnly) {
    DigestWorld w(7);
    const StateDigest before = w.Take();
    GetParam().apply(w);
    const StateDigest after = w.Take();
    EXPECT_NE(after.hash, before.hash);
    // The other sections are compared by text, which is stricter than by hash and shows the
    // difference when it fails.
    for (size_t i = 0; i < before.sections.size(); ++i) {
        if (i == GetParam().section) EXPECT_NE(after.sections[i].hash, before.sections[i].hash) << before.sections[i].name;
        else EXPECT_EQ(after.sections[i].text, before.sections[i].text) << before.sections[i].name;
    }
}

// The random state belongs to section 0, so both a draw whose result is thrown away and a new seed
// must show there. Moved changes z from -3 to the neighbouring float, -2.9999998, which a digest
// with rounded numbers would miss.
INSTANTIATE_TEST_SUITE_P(
    Sections, StateDigestChange,
    ::testing::Values(Change{"RandomDraw", 0, [](DigestWorld&) { engine::Random::Range(0, 10); }},
                      Change{"Seed", 0, [](DigestWorld&) { engine::Random::InitState(8); }},
                      Change{"Moved", 1,
                             [](DigestWorld& w) { w.world->Find("A/B")->transform()->SetLocalPosition({1.5f, 0.25f, -2.9999998f}); }},
                      Change{"Deactivated", 1, [](DigestWorld& w) { w.world->Find("A/B")->SetActive(false); }},
                      Change{"SaveEntry", 2,
                             [](DigestWorld&) { Module::LocalSaveFile::SetString(Module::LocalSave::savePath, {"g", "k", "v"}); }},
                      Change{"Preference", 3, [](DigestWorld&) { engine::Prefs::SetInt("volume", 4); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tomb

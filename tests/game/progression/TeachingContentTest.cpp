// What the lessons need of the shipped content: the movement hint panels and their hints, the
// level commands that start the lessons, and the layouts the screen lessons point at (the talent
// tabs, the upgrade tabs, the message box's button slots), loaded as the game loads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/ContentJson.h"
#include "game/level/LevelRunWorld.h"
#include "game/screens/GiftUI.h"
#include "game/screens/GiftUIItem.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace Game {
namespace {

using Testing::kBundles;
using Testing::ReadJson;

// Calls visit(fields) for every PropsCreator in the tree.
void Spawners(const engine::Json& node, const std::function<void(const engine::Json&)>& visit) {
    // A missing "components" or "children" key reads as an empty array, so leaf nodes need no
    // special case and simply end the recursion.
    for (const auto& component : node.value("components", engine::Json::array()))
        if (component.value("type", "") == "PropsCreator") visit(component.value("fields", engine::Json::object()));
    for (const auto& child : node.value("children", engine::Json::array())) Spawners(child, visit);
}

// Works on the content files alone, with no game booted, so a failure here points at the content
// and not at the lesson code.
TEST(TeachingContentTest, TheMovementPanelsHaveOneHiddenHintPerStepWithALanguageKey) {
    const std::map<std::string, size_t> panels{{"MoveTeaching", 2}, {"CrouchTeaching", 1}, {"RunTeaching", 1}};
    const engine::Json texts = ReadJson(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "texts" / "lang.json");
    for (const auto& [name, hints] : panels) {
        const engine::Json panel = ReadJson(kBundles / "UI" / "GameTeaching" / (name + ".prefab"));
        EXPECT_EQ(panel.value("name", ""), name);
        const auto& children = panel.at("children");
        ASSERT_EQ(children.size(), hints) << name;
        for (const auto& hint : children) {
            // The default is true, so a hint without an "active" field counts as visible and
            // fails.
            EXPECT_FALSE(hint.value("active", true)) << name;
            const std::string dump = hint.dump();
            // Searching the dumped text finds the first key at whatever depth the label sits. The
            // pattern matches because dump() without arguments writes no spaces.
            const auto at = dump.find("\"Key\":\"");
            ASSERT_NE(at, std::string::npos) << name;
            // The pattern is 7 characters long. If it is found at 20 and the key is K1, the key
            // starts at 27, its closing quote is at 29, and the length is 29 - 20 - 7 = 2.
            const std::string key = dump.substr(at + 7, dump.find('"', at + 7) - at - 7);
            EXPECT_TRUE(texts.contains(key)) << name << " " << key;
        }
    }
}

TEST(TeachingContentTest, TheFirstLevelsStartTheLessonsAndTheMeleeOneHasItsTarget) {
    std::map<std::string, std::set<std::string>> events;  // level -> TeachEvent arguments
    std::map<std::string, std::set<int32_t>> spawners;    // level -> spawner ids
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kBundles / "LevelEditor")) {
        if (entry.path().extension() != ".prefab") continue;
        // The level is the name of the folder that directly holds the prefab, so several prefabs
        // in one folder add to the same sets.
        const std::string level = entry.path().parent_path().filename().string();
        Spawners(ReadJson(entry.path()), [&](const engine::Json& fields) {
            // A spawner without an id is stored as -1, so it cannot pass for the id 0 looked up
            // below.
            spawners[level].insert(fields.value("id", -1));
            for (const auto& receiver : fields.value("eventRecivers", engine::Json::array()))
                for (const auto& response : receiver.value("responseModels", engine::Json::array()))
                    if (response.value("responseID", "") == "TeachEvent") events[level].insert(response.at("args").at(0).get<std::string>());
        });
    }
    // The lessons may be started from either of the two levels, so their arguments are joined.
    // operator[] creates an empty set for a level that was not found, and the expectations below
    // then fail in the normal way.
    const std::set<std::string> first = [&] {
        std::set<std::string> both = events["17001"];
        both.insert(events["17002"].begin(), events["17002"].end());
        return both;
    }();
    for (const char* arg : {"5001", "5003", "5002"}) EXPECT_TRUE(first.contains(arg)) << arg;
    EXPECT_TRUE(events["17001"].contains("5001"));
    bool melee = false;
    for (const auto& [level, args] : events)
        if (args.contains("5000")) melee = melee || spawners[level].contains(0);
    EXPECT_TRUE(melee);
}

class TeachingLayoutTest : public Testing::LevelRunWorld {
protected:
    // Returns null when loading does not finish within the limit, when it fails, or when the root
    // object lacks the component, so callers assert on the result first.
    template <class T>
    T* Load(const char* address) {
        // Instantiated without a parent and without the window manager, so the layout is read as
        // shipped and no window is opened.
        auto handle = engine::Assets::InstantiateAsync(address, nullptr);
        if (!RunUntil([&handle] { return handle.IsDone(); }, 10) || !handle.Succeeded()) return nullptr;
        engine::SceneObject* o = handle.Result().Get();
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(TeachingLayoutTest, TheTalentTabsTheUpgradeTabsAndTheMessageBoxSlotsAreThere) {
    Booted();
    auto* gifts = Load<GiftUI>("Assets/Bundles/UI/GiftUI/GiftUI.prefab");
    ASSERT_NE(gifts, nullptr);
    // The exact count also makes index 3 below valid.
    ASSERT_EQ(gifts->giftUIConfigs.size(), 4u);
    engine::SceneObject* fourth = gifts->giftUIConfigs[3].rightGroup.Get();
    ASSERT_NE(fourth, nullptr);
    // Inactive children are included, since the items of a tab that is not selected may be hidden.
    EXPECT_FALSE(fourth->GetComponentsInChildren<GiteUIItem>(true).empty());
    auto* upgrade = Load<WeaponUpgradeUI>("Assets/Bundles/UI/WeaponUpgradeUI/WeaponUpgradeUI.prefab");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_GE(upgrade->toggleConfigs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_NE(upgrade->toggleConfigs[i].toggle.Get(), nullptr);
    Module::CommonPopup* box = Module::CommonPopup::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->buttons.size(), 2u);
}

}  // namespace
}  // namespace Game

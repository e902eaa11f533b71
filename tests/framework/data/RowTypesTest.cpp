// The row types' declared layouts and their helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/data/PropSave.h"
#include "framework/data/TableLists.h"

namespace Module {
namespace {

// Column names in declaration order, which the tests below index by position.
template <class T>
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& column : T::Layout().Columns()) out.emplace_back(column.name);
    return out;
}

TEST(RowTypes, KeyIsNotAlwaysTheFirstColumn) {
    // Code that handles a row must look the key up in the layout and not assume index 0: here it
    // is last, and in the types below it is at index 1, 2, 8 or 0.
    EXPECT_EQ(Names<PlayerSaveData>().back(), "ID");
    EXPECT_EQ(Names<PlayerSvaeDataAdd>(), (std::vector<std::string>{"arg1", "arg2", "arg3", "arg4", "arg5", "arg7", "arg8", "arg9", "ID"}));
    EXPECT_EQ(Names<DailyTaskSaveData>()[1], "ID");
    EXPECT_EQ(Names<ServiceData>()[1], "ID");
    EXPECT_EQ(Names<AudioData>(), (std::vector<std::string>{"name", "path", "ID"}));
    EXPECT_EQ(Names<PlayerInfoSaveData>(), (std::vector<std::string>{"ID", "creatDataTime"}));
}

TEST(RowTypes, RegistryKeysAndTableNames) {
    EXPECT_EQ(WeaponData::Layout().FullName(), "Project.Data.WeaponData");
    EXPECT_EQ(WeaponData::Layout().TableName(), "WeaponData");
    EXPECT_EQ(AudioData::Layout().FullName(), "Module.AudioData");
    EXPECT_EQ(PlayerInfoSaveData::Layout().TableName(), "PlayerInfoSaveData");
    EXPECT_EQ(PlayerSaveData::Layout().FullName(), "PlayerSaveData");
    // Both totals are pinned, so adding a row type to either list means changing the number here
    // as well.
    EXPECT_EQ(ConfigTableTypes::Count, 21u);
    EXPECT_EQ(PlayerTableTypes::Count, 16u);
    // Config row types declare no key, and SqlService refuses to update or delete rows of such a
    // type.
    ConfigTableTypes::ForEach([]<class T>() { EXPECT_EQ(T::Layout().Key(), nullptr) << T::Layout().FullName(); });
}

TEST(RowTypes, AttributeBlockInItsFixedOrder) {
    const auto names = AttributeBlock<float>::Names();
    // Checks that the whole attribute block sits in a table's columns without gaps, beginning at
    // index "at". The size check comes first because the loop indexes up to at + names.size() - 1.
    auto expectBlock = [&](const std::vector<std::string>& columns, size_t at) {
        ASSERT_GE(columns.size(), at + names.size());
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(columns[at + i], names[i]);
    };
    expectBlock(Names<PlayerData>(), 1);
    expectBlock(Names<AttributeTypeData>(), 2);
    expectBlock(Names<WeaponData>(), 6);
    expectBlock(Names<WeaponPartData>(), 6);
    expectBlock(Names<GiftData>(), 15);
    // Index 2 is the first block column of this type. The block's names are shared, while the
    // value type is chosen for each table, here integer.
    EXPECT_EQ(AttributeTypeData::Layout().Columns()[2].type, SqlType::Integer);
    PlayerData row;
    // Set and Get take an index into all columns, not into the block. The block of PlayerData
    // begins at 1, so column 21 is the block entry at offset 20, assDamage.
    row.Set(21, 5.0f);
    EXPECT_EQ(row.assDamage, 5.0f);
    EXPECT_EQ(row.Get(21), 5.0f);
}

TEST(DailyTaskSaveDataTest, RecordTruncatesTheRewardCount) {
    DailyTaskRecord task{28001, 1, 3, 1, 10, 2.9, "20012", 2, "9821"};
    DailyTaskSaveData row;
    // The first argument becomes the row's ID; the record itself carries no row number.
    row.Record(4, task);
    EXPECT_EQ(row.ID, 4);
    EXPECT_EQ(row.targetID, 28001);
    EXPECT_EQ(row.targetStation, 1);
    EXPECT_EQ(row.targetCurrentCount, 3);
    EXPECT_EQ(row.targetDifficulte, 1);
    EXPECT_EQ(row.targetComleteCount, 10);
    EXPECT_EQ(row.targetRewardCount, 2);
    EXPECT_EQ(row.targetRewardID, "20012");
    EXPECT_EQ(row.targetIndex, 2);
    EXPECT_EQ(row.getDes, "9821");
    // The fraction is dropped toward zero, so -2.9 gives -2 and not -3. A value beyond the integer
    // range is clamped, and NaN becomes 0; a plain cast of either would be undefined behaviour in
    // C++.
    for (auto [count, stored] : {std::pair{-2.9, -2}, {1e12, INT32_MAX}, {std::nan(""), 0}}) {
        task.rewardCount = count;
        // The same row object is filled again, so Record must overwrite what the previous case
        // left in it.
        row.Record(1, task);
        EXPECT_EQ(row.targetRewardCount, stored);
    }
}

TEST(DailyTaskSaveDataTest, GetSaveDataNumbersRowsFromOne) {
    std::vector<DailyTaskRecord> tasks(3);
    for (int32_t i = 0; i < 3; ++i) tasks[static_cast<size_t>(i)].targetID = 28001 + i;
    const auto rows = DailyTaskSaveData::GetSaveData(tasks);
    ASSERT_EQ(rows.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        // Ids are the list index plus one. Starting at 0 would make the first row unreachable,
        // since SqlService::WhereID never finds id 0.
        EXPECT_EQ(rows[static_cast<size_t>(i)]->ID, i + 1);
        EXPECT_EQ(rows[static_cast<size_t>(i)]->targetID, 28001 + i);
    }
    EXPECT_TRUE(DailyTaskSaveData::GetSaveData({}).empty());
}

TEST(PropSaveTest, JsonShapeInFieldOrder) {
    PropSave save;
    // Unset optional members are written as null and not left out, so every name is present even
    // in a fresh object.
    EXPECT_EQ(save.ToJson(),
              R"({"lastRunlogicalName":null,"saveStation":0,"runlogicalArgs":null,"reciverCount":null,)"
              R"("propsData":null,"interactiveCount":0,"initStation":0,"mapIsGet":false})");
    save.lastRunlogicalName = "Open";
    save.saveStation = 3;
    save.runlogicalArgs = std::vector<std::string>{"1", "门"};
    save.reciverCount = std::vector<std::string>{"0", "2"};
    // An empty string is set on purpose: it must be written as "" and stay distinct from the null
    // of an unset member.
    save.propsData = "";
    save.interactiveCount = 3;
    save.mapIsGet = true;
    const std::string json = save.ToJson();
    EXPECT_EQ(json, R"({"lastRunlogicalName":"Open","saveStation":3,"runlogicalArgs":["1","门"],"reciverCount":["0","2"],)"
                    R"("propsData":"","interactiveCount":3,"initStation":0,"mapIsGet":true})");
    const auto back = PropSave::FromJson(json);
    ASSERT_TRUE(back);
    // Writing the parsed object again compares all members at once, including the difference
    // between null and empty.
    EXPECT_EQ(back->ToJson(), json);
}

TEST(PropSaveTest, GetWriteStrMarksTheObjectState) {
    struct Case {
        SaveStation before;
        bool exists;
        bool active;
        SaveStation after;
    };
    // A missing object becomes Unload whatever the active flag says, and an existing but inactive
    // one becomes UnActive. An existing, active object keeps its earlier state, so UnActive is not
    // set back to None.
    for (const Case& c : {Case{SaveStation::UnActive, false, false, SaveStation::Unload},
                          Case{SaveStation::None, false, true, SaveStation::Unload},
                          Case{SaveStation::None, true, false, SaveStation::UnActive},
                          Case{SaveStation::UnActive, true, true, SaveStation::UnActive},
                          Case{SaveStation::None, true, true, SaveStation::None}}) {
        PropSave save;
        save.initStation = c.before;
        // The state is changed on the object before it is serialised, so the returned text already
        // carries the new value.
        const std::string json = save.GetWriteStr(c.exists, c.active);
        EXPECT_EQ(save.initStation, c.after);
        EXPECT_NE(json.find("\"initStation\":" + std::to_string(static_cast<int>(c.after))), std::string::npos);
    }
}

TEST(PropSaveTest, ReadingIsTolerant) {
    // A value of the wrong type leaves its member at the default and does not stop the rest: "x"
    // gives 0, the 4 after it is still read, and the unknown name is ignored.
    const auto partial = PropSave::FromJson(R"({"interactiveCount":"x","initStation":4,"extra":1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->interactiveCount, 0);
    EXPECT_EQ(partial->initStation, SaveStation::UnActive);
    EXPECT_EQ(partial->lastRunlogicalName, std::nullopt);
    // Text that is not JSON gives an empty result, unlike a partial object, which gives defaults.
    EXPECT_FALSE(PropSave::FromJson("not json"));
}

}  // namespace
}  // namespace Module

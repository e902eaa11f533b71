/*
 * Checks the arithmetic of attribute sets, the conversion of damage details to plain numbers, and
 * the splitting of a data row into sets by attribute kind. The arithmetic tests work on values in
 * memory and need no setup. The splitting tests put kind rows straight into the cached table, and
 * AttributeHelper then looks them up by target id. That cache is static, so the fixture clears it
 * before and after each test.
 */
#include "framework/actor/GameAttribute.h"

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "framework/actor/AttributeHelper.h"
#include "framework/actor/Damage.h"
#include "framework/data/SqlConnection.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/ConfigWorldTables.h"

namespace Module {
namespace {

// Get and Names share one index, so a failure names the field that is off.
void ExpectAll(const GameAttribute& set, float value) {
    for (size_t i = 0; i < GameAttribute::Count; ++i) EXPECT_FLOAT_EQ(set.Get(i), value) << GameAttribute::Names()[i];
}

// A source whose field i holds i + 1.
PlayerData Numbered() {
    // Each field gets its own value and none is zero, so a swapped field shows up and a lost one
    // cannot pass for a real value.
    PlayerData row;
    for (size_t i = 0; i < GameAttribute::Count; ++i) row.Set(i, static_cast<float>(i + 1));
    return row;
}

TEST(GameAttribute, CombinesFieldByFieldWithSetsAndFloats) {
    ExpectAll(GameAttribute(2.0f) * GameAttribute(3.0f), 6.0f);
    ExpectAll(GameAttribute(1.0f) + 0.5f, 1.5f);
    ExpectAll(0.5f + GameAttribute(1.0f), 1.5f);
    ExpectAll(GameAttribute(4.0f) * 0.25f, 1.0f);
    ExpectAll(0.25f * GameAttribute(4.0f), 1.0f);
    ExpectAll(GameAttribute(), 0.0f);
}

// A default set is all zeros, so 1 + growth is a set of ones and the product must equal the sum.
// Field 2, for example, is 3 from the player and 200 from the weapon, 203 both times.
TEST(GameAttribute, CopiesASourceAndKeepsTheSumUnderAZeroGrowth) {
    const PlayerData player = Numbered();
    WeaponData weapon;
    for (size_t i = 0; i < GameAttribute::Count; ++i) weapon.Set(i, 100.0f * static_cast<float>(i));
    const GameAttribute sum = GameAttribute(player) + GameAttribute(weapon);
    const GameAttribute damage = (GameAttribute(player) + GameAttribute(weapon)) * (1.0f + GameAttribute());
    for (size_t i = 0; i < GameAttribute::Count; ++i) {
        EXPECT_FLOAT_EQ(GameAttribute(player).Get(i), static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(damage.Get(i), sum.Get(i));
    }
}

// Other code reads fields by index, so the order counts as much as the names.
TEST(GameAttribute, NamesTheTwentyTwoFieldsInOrder) {
    const auto names = AttributeHelper::GetAttFiled();
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.front(), "hp");
    EXPECT_EQ(names[1], "gunAtt");
    EXPECT_EQ(names.back(), "assDamage");
}

TEST(Damage, ADetailReadsAsItsDamageAndThePlayerDamageKeepsBoth) {
    const DamageDetail hp(DamageInfo::Critical, 12.5f);
    const float value = hp;
    EXPECT_FLOAT_EQ(value, 12.5f);
    const Damage damage = Damage::GetPlayerDamage(hp, DamageDetail(DamageInfo::None, 3.0f), WeaponType::Rifle);
    EXPECT_EQ(damage.type, WeaponType::Rifle);
    EXPECT_FLOAT_EQ(damage.hpDamage.damage, 12.5f);
    EXPECT_EQ(damage.hpDamage.info, DamageInfo::Critical);
    // Compares through the implicit conversion to float, where the line for hpDamage reads the
    // member directly.
    EXPECT_FLOAT_EQ(damage.paralysisDamage, 3.0f);
    EXPECT_EQ(damage.paralysisDamage.info, DamageInfo::None);
}

// The attribute-kind table, cached in memory from a database of its own.
class AttributeTypeTest : public ::testing::Test {
protected:
    // The table gets a connection to a fresh file in the temporary folder, so no real
    // configuration is read or changed.
    void SetUp() override {
        SqlData::Reset();
        const auto path = folder.path() / "config.db";
        auto connection = SqlConnection::Open(path, SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, "test");
        table = &SqlData::InitSqlData<AttributeTypeData>("config.db", SqlOpenFlag::ReadWrite | SqlOpenFlag::Create,
                                                          connection);
    }
    // Runs before the fixture's members are destroyed, so the cached table is gone before its
    // folder is.
    void TearDown() override { SqlData::Reset(); }

    // A row for targetID: hp of kind hpType, every other column of kind otherType.
    void AddRow(int32_t targetID, int32_t hpType, int32_t otherType) {
        auto row = std::make_shared<AttributeTypeData>();
        row->targetID = targetID;
        // Fills every column, hp included; the hp kind has to be written afterwards or it would be
        // lost.
        for (size_t i = 0; i < AttributeTypeData::Count; ++i) row->Set(i, otherType);
        row->hp = hpType;
        // The row goes into the cached list only, and nothing is written to the database.
        table->tableList().push_back(row);
    }

    tomb::testing::TempFolder folder{"tombattr"};
    // Points into the SqlData cache and is valid until the next Reset.
    SqlService<AttributeTypeData>* table = nullptr;
};

// The row for target 7 shows that the lookup goes by id: the table is not empty, yet 1001 is
// treated as having no row.
TEST_F(AttributeTypeTest, WithoutARowKindZeroCopiesAllAndOtherKindsGiveZeros) {
    AddRow(7, 1, 1);
    const PlayerData player = Numbered();
    const GameAttribute all = AttributeHelper::GetAttributeByType(1001, player, 0);
    for (size_t i = 0; i < GameAttribute::Count; ++i) EXPECT_FLOAT_EQ(all.Get(i), static_cast<float>(i + 1));
    ExpectAll(AttributeHelper::GetAttributeByType(1001, player, 1), 0.0f);
}

// The first row gives hp kind 0 and the rest kind 1, so the two results share no field and
// together make up the source. Had the second row been read, base.hp would be 0. No column has
// kind 2, which therefore yields zeros.
TEST_F(AttributeTypeTest, ARowSplitsTheSourceByKind) {
    AddRow(1001, 0, 1);
    AddRow(1001, 1, 0);  // a later row for the same target is not read
    const PlayerData player = Numbered();
    const GameAttribute base = AttributeHelper::GetAttributeByType(1001, player, 0);
    const GameAttribute rest = AttributeHelper::GetAttributeByType(1001, player, 1);
    EXPECT_FLOAT_EQ(base.hp, 1.0f);
    EXPECT_FLOAT_EQ(rest.hp, 0.0f);
    for (size_t i = 1; i < GameAttribute::Count; ++i) {
        EXPECT_FLOAT_EQ(base.Get(i), 0.0f);
        EXPECT_FLOAT_EQ(rest.Get(i), static_cast<float>(i + 1));
    }
    ExpectAll(AttributeHelper::GetAttributeByType(1001, player, 2), 0.0f);
}

// Without a row, kind 0 copies all four numbers. With one, only hp and moveSpeed have a kind to
// match, so att and rotateSpeed are zero under kind 0 and kind 1 alike.
TEST_F(AttributeTypeTest, MonsterNumbersSplitOnlyByTheirHpAndMoveSpeedColumns) {
    MonsterData monster;
    monster.hp = 100;
    monster.att = 20;
    monster.moveSpeed = 3;
    monster.rotateSpeed = 90;

    const MonsterAttribute copy = AttributeHelper::GetMonsterAttributeByType(5, monster, 0);
    EXPECT_FLOAT_EQ(copy.hp, 100);
    EXPECT_FLOAT_EQ(copy.att, 20);
    EXPECT_FLOAT_EQ(copy.moveSpeed, 3);
    EXPECT_FLOAT_EQ(copy.rotateSpeed, 90);
    const MonsterAttribute none = AttributeHelper::GetMonsterAttributeByType(5, monster, 1);
    // All four source numbers are positive, so a sum of zero means that none of them was copied.
    EXPECT_FLOAT_EQ(none.hp + none.att + none.moveSpeed + none.rotateSpeed, 0);

    AddRow(5, 0, 1);
    const MonsterAttribute kind0 = AttributeHelper::GetMonsterAttributeByType(5, monster, 0);
    EXPECT_FLOAT_EQ(kind0.hp, 100);
    EXPECT_FLOAT_EQ(kind0.att + kind0.moveSpeed + kind0.rotateSpeed, 0);
    const MonsterAttribute kind1 = AttributeHelper::GetMonsterAttributeByType(5, monster, 1);
    EXPECT_FLOAT_EQ(kind1.moveSpeed, 3);
    EXPECT_FLOAT_EQ(kind1.hp + kind1.att + kind1.rotateSpeed, 0);
    EXPECT_FLOAT_EQ(MonsterAttribute(2.0f).rotateSpeed, 2.0f);
}

}  // namespace
}  // namespace Module

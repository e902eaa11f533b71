// The shipped offer, advertisement and merchant rows: every reward id names an existing row of
// its kind, the counts match the ids, and every text key and icon of the rows exists.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommerceWorld.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "game/commerce/ReplyFields.h"

namespace Game {
namespace {

using CommerceContentTest = Testing::CommerceWorld;

// Reads the real configuration tables and checks each reference a row makes against the table or
// index it points into. Resolves picks the table by the type code of an id and asks HasRow for it,
// while ExpectRewards and ExpectText take the raw strings of a row apart and report failures
// without stopping, so one run lists all the broken rows. Icons are checked by loading them and
// comparing the names that come back.
template <class Row>
bool HasRow(int32_t id) {
    return Module::DataMgr::Instance().GetSqlService<Row>().WhereID(id) != nullptr;
}

// Whether the reward id names a row of the table its type code stands for.
bool Resolves(int32_t id) {
    switch (static_cast<Module::DbType>(Module::DataMgr::GetDbType(id))) {
        case Module::DbType::Mission: return HasRow<Module::MissionData>(id);
        case Module::DbType::Prop: return HasRow<Module::PropData>(id);
        case Module::DbType::Service: return HasRow<Module::ServiceData>(id);
        case Module::DbType::Skin: return HasRow<Module::SkinData>(id);
        // A weapon passes under its own id or under the id RewardWeaponId maps it to: 13005 is
        // looked up as it stands and then as 23005.
        case Module::DbType::Weapon: return HasRow<Module::WeaponData>(id) || HasRow<Module::WeaponData>(Commercialize::RewardWeaponId(id));
        // A type code without a case counts as unresolved, so a new kind of reward needs a case
        // here before rows may name it.
        default: return false;
    }
}

void ExpectRewards(int32_t row, const std::string& ids, const std::string& counts) {
    if (ids.empty()) return;
    const auto idList = SplitFields(ids, '_');
    // Ids and counts are paired by position, so "20012_20013" needs two counts such as "100_5".
    // The ids are still checked when the lengths differ.
    EXPECT_EQ(idList.size(), SplitFields(counts, '_').size()) << row;
    for (const std::string& id : idList) EXPECT_TRUE(Resolves(Module::ExtendUtil::ToInt(id))) << row << " names " << id;
}

void ExpectText(const std::string& key) {
    if (key.empty()) return;
    // Only a text that begins with the marker fails. When the marker is absent find gives npos,
    // which also differs from 0.
    EXPECT_NE(Module::Language::GetContent(key).find("文本缺失"), 0u) << key;
}

TEST_F(CommerceContentTest, EveryRewardIdOfTheOfferAndMerchantRowsResolves) {
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::IapData>().tableList()) {
        ExpectRewards(row->ID, row->rewardID, row->rewardCount);
        for (const std::string* key : {&row->title, &row->des, &row->getDes}) ExpectText(*key);
    }
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AdsData>().tableList()) {
        ExpectRewards(row->ID, row->rewardID, row->rewardCount);
        for (const std::string* key : {&row->title, &row->des, &row->getDes}) ExpectText(*key);
    }
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::JessicaData>().tableList())
        ExpectRewards(row->ID, row->rewardId, row->rewardCount);
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().tableList())
        for (const std::string* key : {&row->title, &row->des, &row->getdes}) ExpectText(*key);
    // This key is checked by itself, because it is not taken from a row.
    ExpectText("2327");
}

TEST_F(CommerceContentTest, EveryOfferIconIsInTheIconIndex) {
    std::vector<std::string> icons;
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::IapData>().tableList()) icons.push_back(row->icon);
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AdsData>().tableList()) icons.push_back(row->icon);
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().tableList()) icons.push_back(row->icon);
    std::vector<std::string> loaded;
    for (const std::string& icon : icons) {
        if (icon.empty()) continue;
        // A failed load is recorded as "null", which keeps the list the same length but makes the
        // comparison fail.
        Module::SpriteLoader::LoadIcon(icon, [&loaded](std::shared_ptr<engine::Sprite> s) { loaded.push_back(s ? s->name : "null"); });
    }
    // The callbacks write into the local list, so frames have to pass before it is compared.
    Frames(3);
    std::vector<std::string> expected;
    for (const std::string& icon : icons)
        if (!icon.empty()) expected.push_back(icon);
    // Both lists are sorted because loads may finish in another order than they were asked for.
    // Duplicates stay, so an icon used by two rows has to be answered twice.
    std::sort(expected.begin(), expected.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, expected);
}

}  // namespace
}  // namespace Game

// Every talent row's name and description key has its text in both languages, so the talent
// screen shows no missing-text marker.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "framework/assets/Language.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigPlayerTables.h"

namespace Game {
namespace {

using TalentTextsTest = Testing::MenuWorld;

TEST_F(TalentTextsTest, EveryTalentNameAndDescriptionHasItsText) {
    ToMenu();
    const auto& rows = Module::DataMgr::Instance().GetSqlService<Module::GiftData>().tableList();
    ASSERT_FALSE(rows.empty());
    for (int32_t language : {Module::Language::Chinese, Module::Language::English}) {
        Module::Language::ChangeLanguage(language);
        for (const auto& row : rows)
            for (int32_t key : {row->title, row->describe}) {
                const std::string text = Module::Language::GetContent(std::to_string(key));
                EXPECT_FALSE(text.empty()) << row->ID << " key " << key;
                EXPECT_EQ(text.find(Module::Language::kMissing), std::string::npos) << row->ID << " key " << key << " in " << language;
            }
    }
}

}  // namespace
}  // namespace Game

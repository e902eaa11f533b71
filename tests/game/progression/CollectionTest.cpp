// The collection: one entry per collectible prop, sorted by index; found, seen, saved.
#include "game/progression/Collection.h"

#include <gtest/gtest.h>

#include "framework/data/tables/ProgressSaveTables.h"
#include "game/progression/ProgressionTestFolder.h"

namespace Game {
namespace {

// Follows collection entries from unfound to newly found to seen, and checks their red point, save
// row and restoration after a relaunch. The props have to be built before Collection::Init, which
// makes one entry per collectible and lets it listen to its prop's unlocking. Tests change state
// either by unlocking the prop or by calling SetStation on the entry.
class CollectionTest : public Testing::ProgressionTestFolder {
protected:
    void SetUp() override {
        ProgressionTestFolder::SetUp();
        PropEntity::Build();
    }
    void TearDown() override {
        // Entries go before the props they point to and listen on.
        Collection::Reset();
        PropEntity::Reset();
        ProgressionTestFolder::TearDown();
    }
    static Collection* Entry(int32_t id) {
        for (auto& c : Collection::collectionList())
            if (c->target()->dbData->ID == id) return c.get();
        return nullptr;
    }
    static std::vector<std::shared_ptr<Module::PropSaveData>>& Saves() { return Table<Module::PropSaveData>(); }
};

TEST_F(CollectionTest, OneEntryPerCollectibleSortedByIndexWithoutDoublesOnASecondInit) {
    Collection::Init(Process());
    const size_t count = Collection::collectionList().size();
    ASSERT_GT(count, 1u);
    // Neighbours may be equal, because different props can share an index.
    for (size_t i = 1; i < count; ++i)
        EXPECT_LE(Collection::collectionList()[i - 1]->target()->dbData->collectionIndex,
                  Collection::collectionList()[i]->target()->dbData->collectionIndex);
    Collection::Init(Process());
    EXPECT_EQ(Collection::collectionList().size(), count);
}

TEST_F(CollectionTest, UnGetThenNewGetThenGetInsertsThenUpdatesItsRow) {
    Collection::Init(Process());
    Collection* relic = Entry(20005);
    ASSERT_NE(relic, nullptr);
    EXPECT_EQ(relic->station(), CollectionStation::UnGet);
    int dots = 0;
    relic->onSwitchRedPointStation().Add([&dots] { ++dots; });
    // The entry is not touched directly. It learns of the find from its prop, switches its red
    // point on and inserts its row.
    relic->target()->Unlock();
    EXPECT_EQ(relic->station(), CollectionStation::NewGet);
    EXPECT_TRUE(relic->redPointIsOn());
    EXPECT_EQ(Collection::IsValidCount(), 1);
    ASSERT_EQ(Saves().size(), 1u);
    // A new find is stored as 3 and a seen one as 2, so the saved number falls when the player
    // looks at it.
    EXPECT_EQ(Saves()[0]->station, 3);
    relic->target()->Unlock();  // already found: no change
    EXPECT_EQ(dots, 1);
    relic->SetStation(CollectionStation::Get);
    EXPECT_EQ(dots, 2);
    // Setting the station it already has raises no red point event, so the count stays at 2.
    relic->SetStation(CollectionStation::Get);
    EXPECT_EQ(dots, 2);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0]->station, 2);
    EXPECT_FALSE(relic->redPointIsOn());

    // Catalogue and entries are both rebuilt, so the station below can only come from the saved
    // row.
    Relaunch();
    PropEntity::Reset();
    PropEntity::Build();
    Collection::Init(Process());
    EXPECT_EQ(Entry(20005)->station(), CollectionStation::Get);
    EXPECT_EQ(Collection::IsValidCount(), 1);
}

// A second start-up rebuilds the prop catalogue before the collection: the old entries still
// listening must not reach their freed entities when they go (asan reports it otherwise).
TEST_F(CollectionTest, ACatalogueRebuiltFirstLeavesTheOldEntriesNothingToUnhook) {
    Collection::Init(Process());
    ASSERT_NE(Entry(20005), nullptr);
    EXPECT_EQ(Entry(20005)->station(), CollectionStation::UnGet);
    PropEntity::Build();
    Collection::Init(Process());
    Collection* relic = Entry(20005);
    ASSERT_NE(relic, nullptr);
    // The unlock has to reach the new entry through the rebuilt prop, not one of the replaced
    // entries.
    relic->target()->Unlock();
    EXPECT_EQ(relic->station(), CollectionStation::NewGet);
}

}  // namespace
}  // namespace Game

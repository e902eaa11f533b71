/*
 * Exercises a table service that keeps a list of row objects in memory in step with one database
 * table. Tests change rows through one service and read them back through a fresh one on the same
 * connection, so a value that reached only the cache is noticed. The failure tests check the
 * opposite direction: a write the database refuses must not alter the cache. Row types with a key
 * column allow updates and deletes, and those without one only reading and inserting. The last two
 * tests cover the helpers that cut digit fields out of ids.
 */
#include "framework/data/SqlService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/Tools.h"
#include "framework/data/DbTestFolder.h"
#include "framework/data/TestRows.h"

namespace Module::Testing {
namespace {

// The Create bit is what lets a service make its table when it is missing; without it the
// constructor throws.
constexpr int32_t PlayerFlags = SqlOpenFlag::ReadWrite | SqlOpenFlag::Create;
using Service = SqlService<SampleSaveData>;

class SqlServiceTest : public DbTestFolder {
protected:
    void SetUp() override {
        DbTestFolder::SetUp();
        db = NewDatabase("Data.db");
    }
    void TearDown() override {
        // Lets go of the fixture's connection before the base fixture takes its folder down; the
        // services that shared it were locals of the test and are already gone.
        db.reset();
        DbTestFolder::TearDown();
    }

    // Each call builds a service that loads its list from the table again, so nothing is carried
    // over from an earlier service's cache.
    std::unique_ptr<Service> NewService() { return std::make_unique<Service>("Data.db", PlayerFlags, db); }

    // A service over [a, b, c, d] with counts 1..4.
    std::unique_ptr<Service> FourRows() {
        auto service = NewService();
        // Inserting in this order gives the ids 1 to 4, so "b" has index 1, id 2 and count 2.
        // Tests below rely on that relation.
        for (auto [name, count] : {std::pair{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}) service->Insert(Sample(name, count));
        return service;
    }

    // The rows the database holds, read by a fresh service.
    std::vector<std::shared_ptr<SampleSaveData>> Stored() { return NewService()->tableList(); }

    std::shared_ptr<SqlConnection> db;
};

TEST_F(SqlServiceTest, MissingPlayerTableIsCreatedWithTheDeclaredColumns) {
    // Makes sure that the table seen afterwards was created by the service's constructor.
    ASSERT_FALSE(db->HasTable("SampleSaveData"));
    auto service = NewService();
    EXPECT_TRUE(db->HasTable("SampleSaveData"));
    EXPECT_EQ(service->tableName(), "SampleSaveData");
    EXPECT_TRUE(service->tableList().empty());
    SqlStatement info(*db, "PRAGMA table_info(\"SampleSaveData\")");
    std::vector<std::string> columns;
    while (info.Step()) columns.push_back(info.Text(1) + " " + info.Text(2) + (info.Int(5) ? " key" : ""));
    EXPECT_EQ(columns, (std::vector<std::string>{"name varchar", "count integer", "big bigint", "ratio float",
                                                 "precise float", "flag integer", "mood integer", "plain varchar",
                                                 "ID integer key"}));
}

TEST_F(SqlServiceTest, InsertAssignsTheIdAndEveryMemberRoundTrips) {
    auto service = NewService();
    auto first = Sample("first", 7);
    first->ID = 99;  // the database chooses the id
    // Needs more than 32 bits, so a narrowing bind or read would lose it.
    first->big = 1LL << 40;
    // SQLite stores reals as 8-byte doubles. Widening a float and narrowing it back is exact, so
    // equality without a tolerance is right here.
    first->ratio = 0.1f;
    first->precise = 1.0 / 3.0;
    first->flag = true;
    first->mood = Mood::Angry;
    first->plain = "中文";
    // Insert returns the object it was given and writes the new id into it, replacing the 99.
    EXPECT_EQ(service->Insert(first), first);
    EXPECT_EQ(first->ID, 1);
    auto second = service->Insert(std::make_shared<SampleSaveData>());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ID, 2);
    // The cache holds the caller's own object, not a copy, so later changes to it are visible in
    // the list.
    EXPECT_EQ(service->tableList()[0], first);

    auto stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->ID, 1);
    EXPECT_EQ(stored[0]->name, "first");
    EXPECT_EQ(stored[0]->count, 7);
    EXPECT_EQ(stored[0]->big, 1LL << 40);
    EXPECT_EQ(stored[0]->ratio, 0.1f);
    EXPECT_EQ(stored[0]->precise, 1.0 / 3.0);
    EXPECT_TRUE(stored[0]->flag);
    EXPECT_EQ(stored[0]->mood, Mood::Angry);
    EXPECT_EQ(stored[0]->plain, "中文");
    EXPECT_EQ(stored[1]->name, std::nullopt);  // none stays none
    // This member is a plain string and cannot express "none", so an unset one reads back as
    // empty.
    EXPECT_EQ(stored[1]->plain, "");
}

TEST_F(SqlServiceTest, InsertAllAssignsIdsInOrder) {
    auto service = NewService();
    service->InsertAll({Sample("a", 1), Sample("b", 2), Sample("c", 3)});
    ASSERT_EQ(service->tableList().size(), 3u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(service->tableList()[static_cast<size_t>(i)]->ID, i + 1);
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SqlServiceTest, WhereListWithoutTestIsTheLiveCache) {
    auto service = FourRows();
    // This overload returns a reference to the service's own list, so adding to it changes the
    // cache and bypasses the database.
    auto& live = service->WhereList();
    live.push_back(Sample("cached only", 5));
    EXPECT_EQ(service->tableList().size(), 5u);
    EXPECT_EQ(Stored().size(), 4u);  // no database write

    // With a test the result is a new vector. Counts 3, 4 and 5 pass, and clearing the copy leaves
    // the five cached rows in place.
    auto copy = service->WhereList([](const SampleSaveData& row) { return row.count > 2; });
    ASSERT_EQ(copy.size(), 3u);
    copy.clear();
    EXPECT_EQ(service->tableList().size(), 5u);

    // An empty test passes every row: the cache's own row objects, in list order.
    const auto all = service->WhereList(std::function<bool(const SampleSaveData&)>());
    EXPECT_EQ(all, service->tableList());
    // The vector is separate but its rows are shared, so this write reaches the cache.
    all[0]->count = 42;
    EXPECT_EQ(service->tableList()[0]->count, 42);
}

TEST_F(SqlServiceTest, WhereListWithCountTakesTheFollowingRowsUntested) {
    auto service = FourRows();
    auto names = [](const std::vector<std::shared_ptr<SampleSaveData>>& rows) {
        std::string out;
        // The placeholder keeps a row without a name visible in the joined text.
        for (const auto& row : rows) out += row->name.value_or("?");
        return out;
    };
    const auto isC = [](const SampleSaveData& row) { return row.name == "c"; };
    const auto isB = [](const SampleSaveData& row) { return row.name == "b"; };
    struct Case {
        std::function<bool(const SampleSaveData&)> test;
        int32_t count;
        std::string expected;
    };
    // The test only finds the first row; the count then includes that row and the ones after it.
    // "b" with 2 gives "bc" although "c" fails the test, and "c" with 3 stops at the end of the
    // list with "cd". Zero or a negative count still gives the matching row, and no match gives
    // nothing.
    for (const Case& c : {Case{isC, 3, "cd"}, Case{isB, 2, "bc"}, Case{isB, 0, "b"}, Case{isB, -5, "b"},
                          Case{[](const SampleSaveData&) { return false; }, 3, ""}}) {
        EXPECT_EQ(names(service->WhereList(c.test, c.count)), c.expected);
    }
}

TEST_F(SqlServiceTest, WhereAndWhereIdTakeTheFirstMatch) {
    auto service = FourRows();
    EXPECT_EQ(service->Where([](const SampleSaveData& row) { return row.count >= 2; })->name, "b");
    EXPECT_EQ(service->WhereID(3)->name, "c");
    EXPECT_EQ(service->WhereID(42), nullptr);
    // Gives a cached row the id 0, so the null result below shows that 0 is rejected and not
    // merely absent.
    service->tableList()[1]->ID = 0;
    EXPECT_EQ(service->WhereID(0), nullptr);  // id 0 is never found
}

TEST_F(SqlServiceTest, UpdateByColumnNameWritesThroughAndConvertsNumbers) {
    auto service = FourRows();
    service->Update([](const SampleSaveData& row) { return row.name == "b"; }, "ratio", 2);
    // Numbers are converted to the column's type: 9.7 is cut to 9 for the integer column, just as
    // the integer 2 became 2.0 for the float column above.
    service->Update([](const SampleSaveData& row) { return row.name == "b"; }, "count", 9.7);
    service->Update([](const SampleSaveData& row) { return row.name == "b"; }, "mood", Mood::Angry);
    // This update comes last because it clears the name that the tests search for. None is
    // accepted since the member is optional.
    service->Update([](const SampleSaveData& row) { return row.name == "b"; }, "name", std::nullopt);
    const auto& cached = service->tableList()[1];
    EXPECT_EQ(cached->ratio, 2.0f);
    EXPECT_EQ(cached->count, 9);
    EXPECT_EQ(cached->mood, Mood::Angry);
    EXPECT_EQ(cached->name, std::nullopt);
    const auto stored = Stored()[1];
    EXPECT_EQ(stored->count, 9);
    EXPECT_EQ(stored->mood, Mood::Angry);
    EXPECT_EQ(stored->name, std::nullopt);
}

TEST_F(SqlServiceTest, UpdateThatCannotApplyLogsAndWritesNothing) {
    auto service = FourRows();
    struct Case {
        const char* match;
        const char* column;
        SqlValue value;
        const char* error;
    };
    // One case for each reason to refuse: no matching row, an unknown column, text for a number, a
    // number for text, a number too large for 32 bits, and the key column. Conversion works
    // between numbers only, and only when the value is in range.
    for (const Case& c : {Case{"zz", "count", 5, "更新表出错"}, Case{"a", "nonexistent", 5, "no column nonexistent"},
                          Case{"a", "count", "five", "does not fit column count"},
                          Case{"a", "name", 5, "does not fit column name"},
                          Case{"a", "count", 1LL << 40, "does not fit column count"},
                          Case{"a", "ID", 7, "key column"}}) {
        // Created anew for each case, so an error logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        service->Update([&](const SampleSaveData& row) { return row.name == c.match; }, c.column, c.value);
        EXPECT_TRUE(log.HasError(c.error)) << c.column;
    }
    const auto stored = Stored();
    EXPECT_EQ(stored[0]->count, 1);
    EXPECT_EQ(stored[0]->ID, 1);
    EXPECT_EQ(service->tableList()[0]->count, 1);
}

TEST_F(SqlServiceTest, UpdateAllSetsEveryMatchingRowOrEveryRow) {
    auto service = FourRows();
    // Names and values are paired by position. Counts 2 and 4 are even, so the rows at index 1 and
    // 3 change, and the row at index 0 keeps its empty text.
    service->UpdateAll([](const SampleSaveData& row) { return row.count % 2 == 0; }, {"count", "plain"}, {10, "even"});
    EXPECT_EQ(Stored()[1]->count, 10);
    EXPECT_EQ(Stored()[3]->plain, "even");
    EXPECT_EQ(Stored()[0]->plain, "");
    // A null test selects every row.
    service->UpdateAll(nullptr, {"flag"}, {true});
    for (const auto& row : Stored()) EXPECT_TRUE(row->flag);

    engine::LogCapture log;
    // Two names but one value: the call is refused as a whole. Applying the pair that does exist
    // would have set the counts to 0.
    service->UpdateAll(nullptr, {"count", "plain"}, {0});
    EXPECT_TRUE(log.HasError("fewer values than column names"));
    EXPECT_EQ(service->tableList()[0]->count, 1);
    EXPECT_EQ(Stored()[0]->count, 1);
}

TEST_F(SqlServiceTest, UpdateRowsReplacesByIdAndCountsChanges) {
    auto service = FourRows();
    auto replacement = Sample("B", 20);
    replacement->ID = 2;
    auto stranger = Sample("x", 0);
    stranger->ID = 77;
    // Rows are matched by ID alone, so the replacement takes the place of "b" although its name
    // and count differ. Id 77 matches nothing and is not added, which leaves a result of 1.
    EXPECT_EQ(service->Update({replacement, stranger}), 1);
    // The cache now holds the new object itself; pointers to the old row no longer refer to a
    // cached one.
    EXPECT_EQ(service->tableList()[1], replacement);
    EXPECT_EQ(service->tableList().size(), 4u);
    EXPECT_EQ(Stored()[1]->name, "B");
    EXPECT_EQ(service->Update({stranger}), 0);  // no match: nothing changes
    EXPECT_EQ(service->tableList().size(), 4u);
}

TEST_F(SqlServiceTest, UpdateOrAddAndDelete) {
    auto service = FourRows();
    auto changed = Sample("c2", 30);
    changed->ID = 3;
    // Id 3 exists, so its row is replaced in place. The next call brings a row whose id is not in
    // the table, which is inserted and gets id 5.
    service->UpdateOrAdd(changed);
    service->UpdateOrAdd(Sample("e", 5));
    EXPECT_EQ(service->tableList()[2], changed);
    EXPECT_EQ(service->tableList().back()->ID, 5);

    // Rows with counts 30, 4 and 5 all pass this test, yet one call removes a single row: four of
    // the five remain.
    service->Delete([](const SampleSaveData& row) { return row.count >= 4; });  // the first: d
    service->Delete([](const SampleSaveData&) { return false; });
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3]->name, "e");
    EXPECT_EQ(service->tableList().size(), 4u);
}

TEST_F(SqlServiceTest, RefusedWritesLeaveTheCacheUnchanged) {
    // The returned service is dropped at once; its inserts have already reached the database, and
    // those rows are what this test needs.
    FourRows();
    auto readOnly = SqlConnection::Open(root / "Data.db", SqlOpenFlag::ReadOnly, Passphrase());
    Service service("Data.db", SqlOpenFlag::ReadOnly, readOnly);
    ASSERT_EQ(service.tableList().size(), 4u);
    // Copies the list of pointers, so the later comparison checks for the same objects in the same
    // order.
    auto before = service.tableList();
    engine::LogCapture log;

    EXPECT_EQ(service.Insert(Sample("e", 5)), nullptr);
    service.InsertAll({Sample("f", 6)});
    service.Delete([](const SampleSaveData& row) { return row.name == "a"; });
    service.Update([](const SampleSaveData& row) { return row.name == "a"; }, "count", 100);
    service.UpdateAll(nullptr, {"count"}, {100});
    auto replacement = Sample("B", 20);
    replacement->ID = 2;
    EXPECT_EQ(service.Update({replacement}), 0);

    // One error for each of the six refused calls, so a batch is reported once and not once per
    // row.
    EXPECT_EQ(log.Errors().size(), 6u);
    EXPECT_TRUE(log.HasError("readonly"));
    EXPECT_EQ(service.tableList(), before);
    // The pointer comparison would miss a row changed in place, so the counts are checked as well;
    // they must still be 1 to 4.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(service.tableList()[i]->count, static_cast<int32_t>(i + 1));
}

TEST_F(SqlServiceTest, ServiceWithoutDatabaseNameAcceptsNoWrites) {
    FourRows();
    Service service("", PlayerFlags, db);
    engine::LogCapture log;
    EXPECT_EQ(service.Insert(Sample("e", 5)), nullptr);
    service.Delete([](const SampleSaveData&) { return true; });
    // A test without a match is normally logged as an error. The empty log below shows that this
    // service turns the call down before it looks for a row.
    service.Update([](const SampleSaveData&) { return false; }, "count", 1);
    // Every row passed in has a matching id, so the 0 comes from the refusal and not from a failed
    // search.
    EXPECT_EQ(service.Update(service.tableList()), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Stored().size(), 4u);
}

TEST_F(SqlServiceTest, ColumnsBindByNameWithDefaultsForMissingAndNull) {
    // The table exists before the service is built and differs from the declaration on purpose:
    // another column order, an extra column, count as text, the name in capitals, and several
    // members without a column. Binding by position would put values into the wrong members.
    db->Execute("CREATE TABLE \"SampleSaveData\" (\"extra\" integer, \"count\" varchar, \"ID\" integer, \"NAME\" varchar, \"ratio\" float)");
    SqlStatement insert(*db, "INSERT INTO \"SampleSaveData\" VALUES (?, ?, ?, ?, ?)");
    // Parameter indexes begin at 0 in this wrapper, so index 0 fills "extra", which no member
    // receives.
    insert.BindInt(0, 5);
    insert.BindText(1, "12");
    insert.BindInt(2, 8);
    insert.BindText(3, "upper");
    insert.BindNull(4);
    insert.Run();
    auto service = NewService();
    ASSERT_EQ(service->tableList().size(), 1u);
    const auto& row = *service->tableList()[0];
    EXPECT_EQ(row.ID, 8);
    EXPECT_EQ(row.count, 12);      // text of digits converts to the member's type
    EXPECT_EQ(row.name, "upper");  // names match as SQL does, ignoring case
    EXPECT_EQ(row.ratio, 0.0f);    // NULL gives the default
    EXPECT_EQ(row.big, 0);         // missing column gives the default
}

TEST_F(SqlServiceTest, RowTypeWithoutKeyRefusesUpdateAndDelete) {
    // The table is created explicitly here, ahead of the service, so the constructor finds it in
    // place.
    SqlTable<SampleConfigData>::Create(*db);
    SqlService<SampleConfigData> service("Config.db", PlayerFlags, db);
    auto row = std::make_shared<SampleConfigData>();
    row->ID = 33001;
    row->label = "first";
    // The copy keeps the same ID. Without a key column nothing demands unique ids, so both rows
    // are stored.
    auto twin = std::make_shared<SampleConfigData>(*row);
    twin->label = "second";
    service.InsertAll({row, twin});
    EXPECT_EQ(service.tableList()[0]->ID, 33001);  // written as given
    EXPECT_EQ(service.WhereID(33001), row);        // two rows with one id: the first wins
    engine::LogCapture log;
    // The test passes every row, so the error can only come from the missing key and not from a
    // search without a match.
    service.Update([](const SampleConfigData&) { return true; }, "weight", 3);
    service.Delete([](const SampleConfigData&) { return true; });
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.HasError("has no primary key"));
    EXPECT_EQ(service.tableList().size(), 2u);
    // "row" is the cached object itself, so this also shows that the refused update did not touch
    // the cache.
    EXPECT_EQ(row->weight, 0);
}

TEST_F(SqlServiceTest, MissingTableWithoutCreateFlagFailsToRegister) {
    // The connection is writable, as the other tests show, so it is the flags given to the service
    // that decide whether a table may be created.
    EXPECT_THROW(SqlService<SampleConfigData>("Config.db", SqlOpenFlag::ReadOnly, db), SqlException);
    EXPECT_FALSE(db->HasTable("SampleConfigData"));
}

TEST(SqlIdDigits, PowAndSpiteId) {
    EXPECT_EQ(SqlServiceBase::Pow(0), 1);
    EXPECT_EQ(SqlServiceBase::Pow(-3), 1);
    // Pow gives a power of ten and treats negative exponents like 0. The result is wider than 32
    // bits, as the exponent 12 below needs.
    EXPECT_EQ(SqlServiceBase::Pow(3), 1000);
    EXPECT_EQ(SqlServiceBase::Pow(12), 1000000000000LL);
    EXPECT_EQ(SqlServiceBase::SpiteID(23002, 5, 2), 23);
    EXPECT_EQ(SqlServiceBase::SpiteID(123456, 3, 1), 4);
    EXPECT_EQ(SqlServiceBase::SpiteID(2147483647, 30, 12), 0);  // no overflow for wide fields
}

TEST(SqlIdDigits, BothDigitFieldFormsAgreePastTenToTheNinth) {
    struct Case {
        int32_t id, pos, offset, expected;
    };
    // These cases lie where 32-bit or even 64-bit powers of ten run out. For 1234567890 with 20
    // and 19, dividing by 10 gives 123456789, and the modulus 10^19 no longer fits a signed 64-bit
    // integer. A width larger than the position, as in 3 and 40, leaves the id whole. Negative ids
    // keep their sign, so the leading digit of -1234567890 is -1.
    const Case cases[] = {
        {23002, 5, 2, 23},          {2147483647, 12, 2, 0},          {2147483647, 10, 10, 2147483647},
        {2147483647, 11, 1, 0},     {2000000000, 10, 1, 2},          {-2147483647 - 1, 10, 10, -2147483647 - 1},
        {1234567890, 20, 19, 123456789}, {1234567890, 3, 40, 1234567890}, {-1234567890, 10, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.pos) + " " + std::to_string(c.offset));
        EXPECT_EQ(SqlServiceBase::SpiteID(c.id, c.pos, c.offset), c.expected);
        EXPECT_EQ(Tools::SpiteID(c.id, c.pos, c.offset), c.expected);
    }
    // From 19 on, the true power exceeds a signed 64-bit integer. Only agreement between the two
    // functions is required there, not a particular value.
    for (int32_t n = -2; n <= 20; ++n) EXPECT_EQ(Tools::Pow(n), SqlServiceBase::Pow(n)) << n;
}

}  // namespace
}  // namespace Module::Testing

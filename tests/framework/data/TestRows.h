/*
 * Two row structs whose static Layout() builds the column list on first use and hands the same
 * object to every later caller, and a helper that returns a partly filled save row.
 */
#pragma once
// Row types of the mapping tests: a player-style row with every member kind and its key last,
// and a configuration-style row without a key.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module::Testing {

// Values are not consecutive: Angry is stored as 2, and 1 has no enumerator.
enum class Mood : int32_t { Calm = 0, Angry = 2 };

struct SampleSaveData : ISqlData {
    std::optional<std::string> name;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    Mood mood = Mood::Calm;
    std::string plain;

    static const SqlLayout<SampleSaveData>& Layout() {
        using Row = SampleSaveData;
        static const SqlLayout<Row> layout("Tests.SampleSaveData",
            {SQL_COLUMN(name), SQL_COLUMN(count), SQL_COLUMN(big), SQL_COLUMN(ratio), SQL_COLUMN(precise),
             SQL_COLUMN(flag), SQL_COLUMN(mood), SQL_COLUMN(plain), SQL_KEY(ID)});
        return layout;
    }
};

struct SampleConfigData : ISqlData {
    std::string label;
    int32_t weight = 0;

    static const SqlLayout<SampleConfigData>& Layout() {
        using Row = SampleConfigData;
        static const SqlLayout<Row> layout("Tests.SampleConfigData", {SQL_COLUMN(ID), SQL_COLUMN(label), SQL_COLUMN(weight)});
        return layout;
    }
};

// Members that are not passed keep their initialisers, so Sample("a", 3) has count 3, flag false
// and an empty plain. The name must not be null, because a std::string is built from it.
inline std::shared_ptr<SampleSaveData> Sample(const char* name, int32_t count) {
    auto row = std::make_shared<SampleSaveData>();
    row->name = name;
    row->count = count;
    return row;
}

}  // namespace Module::Testing

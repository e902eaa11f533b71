#pragma once
// The table operations of one row type over an open connection: create, read every row (binding
// columns by name), insert, update and delete by key. Failures throw SqlException.
#include <memory>
#include <vector>

#include "framework/data/SqlRow.h"

namespace Module {

template <SqlRowType Row>
class SqlTable {
public:
    static const SqlLayout<Row>& Layout() { return Row::Layout(); }

    static void Create(SqlConnection& connection) { connection.Execute(Layout().Text().create); }

    // Appends every row in database order. A column the row type lacks is ignored; a declared
    // column missing from the table, or NULL, leaves the member at its default.
    static void SelectAll(SqlConnection& connection, std::vector<std::shared_ptr<Row>>& out) {
        const auto& layout = Layout();
        SqlStatement statement(connection, layout.Text().select);
        std::vector<std::pair<int, const SqlColumn<Row>*>> bound;
        const int count = statement.ColumnCount();
        for (int i = 0; i < count; ++i) {
            const int at = layout.Find(statement.ColumnName(i));
            if (at >= 0) bound.emplace_back(i, &layout.Columns()[static_cast<size_t>(at)]);
        }
        while (statement.Step()) {
            auto row = std::make_shared<Row>();
            for (const auto& [index, column] : bound) {
                if (!statement.IsNull(index)) column->read(*row, statement, index);
            }
            out.push_back(std::move(row));
        }
    }

    // Inserts one row; with an auto-increment key the database assigns the id, returned here
    // (the row itself is not changed). Without a key every column is written.
    static int64_t Insert(SqlStatement& statement, SqlConnection& connection, const Row& row) {
        const auto& layout = Layout();
        int param = 0;
        for (size_t i = 0; i < layout.Columns().size(); ++i) {
            if (static_cast<int>(i) == layout.KeyIndex()) continue;
            layout.Columns()[i].bind(row, statement, param++);
        }
        statement.Run();
        statement.Reset();
        return connection.LastInsertRowId();
    }

    // Writes every column of the row to the table row with the same key; rows changed (0 or 1).
    static int32_t Update(SqlStatement& statement, const Row& row) {
        const auto& layout = Layout();
        int param = 0;
        for (size_t i = 0; i < layout.Columns().size(); ++i) {
            if (static_cast<int>(i) == layout.KeyIndex()) continue;
            layout.Columns()[i].bind(row, statement, param++);
        }
        statement.BindInt(param, layout.Key()->id(row));
        const int32_t changed = statement.Run();
        statement.Reset();
        return changed;
    }

    // Deletes the table row with the row's key; rows changed (0 or 1).
    static int32_t Delete(SqlConnection& connection, const Row& row) {
        SqlStatement statement(connection, Layout().Text().remove);
        statement.BindInt(0, Layout().Key()->id(row));
        return statement.Run();
    }
};

}  // namespace Module

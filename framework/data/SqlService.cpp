#include "framework/data/SqlService.h"

#include <limits>

namespace Module {

SqlServiceBase::SqlServiceBase(std::string dbName, int32_t flag, std::shared_ptr<SqlConnection> connection)
    : m_DbName(std::move(dbName)), m_flag(flag), connection(std::move(connection)) {}

SqlConnection& SqlServiceBase::Connection() const {
    if (!connection) throw SqlException(SqlException::Misuse, m_DbName + ": no connection");
    return *connection;
}

void SqlServiceBase::LogWriteFailure(std::string_view what, std::string_view why) const {
    GameDebug::LogErrorFormat("{0}: {1} failed: {2}", m_tableName, what, why);
}

int64_t SqlServiceBase::Pow(int32_t count) {
    // 10^18 is the largest power of ten an int64 holds; beyond it the value saturates.
    if (count <= 0) return 1;
    if (count > 18) return std::numeric_limits<int64_t>::max();
    int64_t value = 1;
    for (int32_t i = 0; i < count; ++i) value *= 10;
    return value;
}

int32_t SqlServiceBase::SpiteID(int32_t id, int32_t pos, int32_t offset) {
    return static_cast<int32_t>((static_cast<int64_t>(id) / Pow(pos - offset)) % Pow(offset));
}

}  // namespace Module

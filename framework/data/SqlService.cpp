/*
 * Backs the table service templates with their shared non-template parts: connection access,
 * write-failure logging and id digit arithmetic.
 */
#include "framework/data/SqlService.h"

#include "framework/core/Tools.h"

namespace Module {

SqlServiceBase::SqlServiceBase(std::string dbName, int32_t flag, std::shared_ptr<SqlConnection> connection)
    : m_DbName(std::move(dbName)), m_flag(flag), connection(std::move(connection)) {}

SqlConnection& SqlServiceBase::Connection() const {
    // Names the database because the derived constructor can get here before m_tableName is set;
    // inside Write the throw becomes a logged false.
    if (!connection) throw SqlException(SqlException::Misuse, m_DbName + ": no connection");
    return *connection;
}

void SqlServiceBase::LogWriteFailure(std::string_view what, std::string_view why) const {
    GameDebug::LogErrorFormat("{0}: {1} failed: {2}", m_tableName, what, why);
}

int64_t SqlServiceBase::Pow(int32_t count) { return Tools::Pow(count); }

// For example, id 12345 with pos 4 and offset 2 gives (12345 / 100) % 100 = 23.
int32_t SqlServiceBase::SpiteID(int32_t id, int32_t pos, int32_t offset) { return Tools::SpiteID(id, pos, offset); }

}  // namespace Module

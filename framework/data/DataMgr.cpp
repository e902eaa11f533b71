/*
 * Opens the configuration and player databases and registers their tables. InitDb prepares the
 * working copies on the calling thread, opens both files in parallel, and then stores the
 * connections in static slots from which InitPlayer and InitConfig register. A database on its way
 * through is carried by an Opening, whose error and damage texts tell the later steps what to do.
 * Failures to open are logged and leave the slot empty, so a later Init tries that database again.
 */
#include "framework/data/DataMgr.h"

#include <exception>
#include <future>
#include <optional>
#include <system_error>

#include "engine/core/AtomicFile.h"

#include "framework/core/ContentSettings.h"
#include "framework/core/GameDebug.h"
#include "framework/data/TableLists.h"

namespace Module {
namespace {

// The ReadWrite bit also switches on the damage checks, see Prepare.
constexpr int32_t PlayerFlags = SqlOpenFlag::ReadWrite | SqlOpenFlag::Create;

// Registers every type of the list that is not registered yet; a failure is logged per table.
template <class List>
void RegisterAll(const std::shared_ptr<SqlConnection>& connection, std::string_view dbName, int32_t flag) {
    // One line stands for the whole list; without this test each table would fail and log by
    // itself.
    if (!connection) {
        GameDebug::LogErrorFormat("{0} is not open: its tables are not registered", dbName);
        return;
    }
    // Calls the lambda once per listed type. The try block sits inside it, so a table that fails
    // does not keep the later ones from being registered.
    List::ForEach([&]<class T>() {
        SqlService<T>* known = nullptr;
        if (SqlData::TryGetValue(known)) return;
        try {
            SqlData::InitSqlData<T>(dbName, flag, connection);
        } catch (const std::exception& e) {
            GameDebug::LogErrorFormat("{0}: registration failed: {1}", T::Layout().FullName(), e.what());
        }
    });
}

// One database being opened: what the worker needs and what it found. Only OpenOn runs off the
// main thread; it touches nothing but its own Opening.
struct Opening {
    // A view, so the name must outlive the Opening.
    std::string_view dbName;
    int32_t flag = 0;
    bool checkDamage = false;
    std::filesystem::path file;
    std::shared_ptr<SqlConnection> connection;
    std::string error;   // opening failed (logged by the main thread)
    std::string damage;  // the file is no sound database: why
    std::filesystem::path movedAside;  // where a damaged file went
};

// Turns a failed preparation into error text instead of an exception. Callers must see an empty
// error before they pass the result to OpenOn.
Opening Prepare(std::string_view dbName, int32_t flag) {
    Opening opening;
    opening.dbName = dbName;
    opening.flag = flag;
    // Only a writable database is examined for damage; the read-only configuration file reports
    // plain errors.
    opening.checkDamage = (flag & SqlOpenFlag::ReadWrite) != 0;
    try {
        opening.file = SqlData::PrepareWorkingCopy(dbName, flag);
    } catch (const std::exception& e) {
        opening.error = e.what();
    }
    return opening;
}

// Only these two codes speak against the file itself. Any other failure, such as a locked file,
// stays an ordinary error and never gets the file moved aside.
bool IsDamage(int32_t code) { return code == SqlException::NotADb || code == SqlException::Corrupt; }

// Opens and keys the file (the key derivation), and for the player's copy checks its structure.
void OpenOn(Opening& opening, const std::string& password) {
    std::error_code ec;
    // SQLite takes a zero-length file for a new, empty database and would open it without
    // complaint, so this case has to be caught before Open. If the size cannot be read, the test
    // is passed over and Open decides.
    if (opening.checkDamage && std::filesystem::is_regular_file(opening.file, ec) &&
        std::filesystem::file_size(opening.file, ec) == 0 && !ec) {
        opening.damage = std::string(opening.dbName) + " is damaged (the file is empty)";
        return;
    }
    try {
        opening.connection = SqlConnection::Open(opening.file, opening.flag, password);
        if (opening.checkDamage) {
            if (auto damage = opening.connection->Damage())
                opening.damage = std::string(opening.dbName) + " is damaged (" + *damage + ")";
        }
    } catch (const SqlException& e) {
        // Here both damage and error get filled, whereas damage found by the structure check above
        // leaves error empty. InitDb handles both forms.
        if (opening.checkDamage && IsDamage(e.code())) {
            opening.damage = std::string(opening.dbName) + " is damaged (" +
                             (e.code() == SqlException::NotADb ? std::string("not a database under the passphrase that opens ") +
                                                                     std::string(SqlData::ConfigDbName)
                                                               : std::string(sqlite3_errstr(e.code()))) +
                             ")";
        }
        opening.error = e.what();
    } catch (const std::exception& e) {
        opening.error = e.what();
    }
    // A damaged database keeps no connection in its Opening, so none can end up in the player
    // slot.
    if (!opening.damage.empty()) opening.connection.reset();
}

// Moves a damaged player database aside with its journal files and opens a fresh copy of the
// packaged one.
Opening Quarantine(Opening damaged, const std::string& password) {
    std::string why;
    const std::optional<std::filesystem::path> aside = engine::AtomicFile::MoveAside(damaged.file, "corrupt", &why);
    // With the damaged file still in place no fresh copy is made; the error text makes InitDb log
    // the reason and leave the player slot empty.
    if (!aside) {
        damaged.error = damaged.damage + "; it cannot be moved aside (" + why + "), so the player's data stays closed";
        return damaged;
    }
    // SQLite finds journals by the database's name, so one left behind would be matched with the
    // fresh copy. "Data.db-wal" takes the new name plus "-wal". A rename that fails is passed
    // over.
    for (std::string_view suffix : SqlData::JournalSuffixes) {
        const std::filesystem::path journal = damaged.file.string() + std::string(suffix);
        std::error_code ec;
        if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, aside->string() + std::string(suffix), ec);
    }
    GameDebug::LogError(damaged.damage + "; kept as " + aside->filename().string() +
                        ", the player's data starts again from the packaged copy as on a first start");
    // The replacement runs through the same preparation and checks. If it is damaged too, that
    // becomes an error, so there is one attempt and no loop.
    Opening fresh = Prepare(damaged.dbName, damaged.flag);
    if (fresh.error.empty()) OpenOn(fresh, password);
    if (!fresh.damage.empty()) fresh.error = fresh.damage + " (the packaged copy)";
    // Recorded even when the fresh copy failed to open, so quarantined() still tells where the old
    // file went.
    fresh.movedAside = *aside;
    return fresh;
}

}  // namespace

std::filesystem::path& DataMgr::QuarantineSlot() {
    static std::filesystem::path aside;
    return aside;
}

std::shared_ptr<SqlConnection>& DataMgr::ConfigSlot() {
    static std::shared_ptr<SqlConnection> connection;
    return connection;
}

std::shared_ptr<SqlConnection>& DataMgr::PlayerSlot() {
    static std::shared_ptr<SqlConnection> connection;
    return connection;
}

void DataMgr::Init() { InitData(); }

AsyncLoadProcessPtr DataMgr::Init(AsyncLoadProcessPtr process) {
    Init();
    if (process != nullptr) process->SetComplete();
    return process;
}

// The connections come first, because both registration steps read the slots that InitDb fills.
void DataMgr::InitData() {
    InitDb();
    InitPlayer();
    InitConfig();
}

void DataMgr::InitDb() {
    const bool needConfig = !ConfigSlot();
    const bool needPlayer = !PlayerSlot();
    if (!needConfig && !needPlayer) return;
    const std::optional<std::string> password = ContentSettings::GetText(ContentSettings::SqlPassword);
    if (!password) {
        if (needConfig) GameDebug::LogErrorFormat("{0}: no database passphrase in the content settings", SqlData::ConfigDbName);
        if (needPlayer) GameDebug::LogErrorFormat("{0}: no database passphrase in the content settings", SqlData::PlayerDbName);
        return;
    }
    // The working copies are made ready here (they may log); then the two key derivations run at
    // once, Config.db's on a worker thread.
    std::optional<Opening> config;
    std::optional<Opening> player;
    if (needConfig) config = Prepare(SqlData::ConfigDbName, SqlOpenFlag::ReadOnly);
    if (needPlayer) {
        QuarantineSlot().clear();
        player = Prepare(SqlData::PlayerDbName, PlayerFlags);
    }
    // Declared after config and password on purpose: a future from std::async waits in its
    // destructor, so if this function is left by an exception, the worker ends before the objects
    // it refers to are destroyed.
    std::future<void> configDone;
    if (config && config->error.empty()) {
        try {
            // The worker holds references, so this thread must not touch config until get() has
            // returned.
            configDone = std::async(std::launch::async, [&config, &password] { OpenOn(*config, *password); });
        } catch (const std::system_error&) {
            OpenOn(*config, *password);  // no thread to be had: one after the other
        }
    }
    if (player && player->error.empty()) OpenOn(*player, *password);
    // Waits for the worker and rethrows what escaped it. The future is not valid when Config.db
    // was already open, failed to prepare, or was opened on this thread.
    if (configDone.valid()) configDone.get();

    if (config) {
        if (config->error.empty()) ConfigSlot() = std::move(config->connection);
        else GameDebug::LogError(config->error);
    }
    if (!player) return;
    if (!player->damage.empty()) {
        // Judged only under a passphrase that opened Config.db: else the passphrase may be wrong.
        if (ConfigSlot()) {
            player = Quarantine(std::move(*player), *password);
            QuarantineSlot() = player->movedAside;
        } else if (player->error.empty()) {
            // Damage from the structure check carries no error text yet; without this line the
            // test below would take the opening for a success and store a null connection.
            player->error = player->damage;
        }
    }
    if (player->error.empty()) PlayerSlot() = std::move(player->connection);
    else GameDebug::LogError(player->error);
}

void DataMgr::InitPlayer() { RegisterAll<PlayerTableTypes>(player(), SqlData::PlayerDbName, PlayerFlags); }

void DataMgr::InitConfig() {
    RegisterAll<ConfigTableTypes>(config(), SqlData::ConfigDbName, SqlOpenFlag::ReadOnly);
}

// Reads the two digits above the last three: 15002 gives 15, the Talent code.
int32_t DataMgr::GetDbType(int32_t id) { return SqlServiceBase::SpiteID(id, 5, 2); }

// An unregistered table and a missing row end alike, in the same log line and an empty text.
std::string DataMgr::CommonData(int32_t id) {
    SqlService<TongYong>* service = nullptr;
    if (SqlData::TryGetValue(service)) {
        if (auto row = service->WhereID(id)) return row->lockID;
    }
    GameDebug::LogErrorFormat("TongYong has no row {0}", id);
    return {};
}

void DataMgr::DeleteData() {
    // Close is called outright because other holders of the shared pointer would keep the
    // connection open after a mere reset, and an open file cannot be deleted on Windows. The
    // deletion below runs even when nothing was open.
    if (auto& slot = PlayerSlot()) {
        slot->Close();
        slot.reset();
    }
    SqlData::DeletePersistentDBFile();
}

// Can be const because the slots are static. They are left empty, so a later InitDb opens both
// databases again.
void DataMgr::Dispose() const {
    for (auto* slot : {&ConfigSlot(), &PlayerSlot()}) {
        if (*slot) {
            (*slot)->Close();
            slot->reset();
        }
    }
}

}  // namespace Module

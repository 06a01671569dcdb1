/*
 * Keeps preferences in an SQLite file that one process at a time may hold. Open takes the lock
 * first, then connects and reads the stored rows into the caller's map; a damaged file is moved
 * aside and the connection tried once more. Write later turns a batch into one transaction, using
 * the two statements that Connect prepared. The object owns the lock's descriptor, the connection
 * and the statements, and gives them up in its destructor.
 */
#include "engine/platform/PreferenceDatabase.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

bool IsDamage(int code)
{
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT. Other failures, such as a full disk, must not cause
    // the file to be moved.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Renames the file and its journals to the first name not taken, so nothing is lost.
std::filesystem::path MoveAside(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    static constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
    fs::path target;
    for (int attempt = 1;; ++attempt) {
        target = path.string() + (attempt == 1 ? ".damaged" : ".damaged-" + std::to_string(attempt));
        bool taken = false;
        // A name counts as taken if even one companion exists under it. The first try ends in
        // ".damaged", the second in ".damaged-2".
        for (const char* suffix : kCompanions)
            taken = taken || fs::exists(target.string() + suffix);
        if (!taken)
            break;
    }
    // The suffix goes after the new name, as SQLite looks for a log at the database's name plus
    // "-wal"; the moved copy thus keeps its log.
    for (const char* suffix : kCompanions) {
        const fs::path from = path.string() + suffix;
        std::error_code error;
        if (fs::exists(from, error))
            fs::rename(from, target.string() + suffix, error);
    }
    return target;
}

} // namespace

PreferenceDatabase::PreferenceDatabase(std::filesystem::path path, int lockFile)
    : m_path(std::move(path)), m_lockFile(lockFile)
{
}

PreferenceDatabase::~PreferenceDatabase()
{
    // The connection must be closed before the lock goes, or another process could open the store
    // while this one is still finishing with it.
    Disconnect();
    ::close(m_lockFile); // releases the lock
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::filesystem::path& path,
                                                             Values& values, Status& status)
{
    status = Status::Failed;
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);

    const std::string lockPath = path.string() + ".lock";
    // The lock has a file of its own, so moving a damaged database aside does not disturb it.
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor and
    // holding the lock on.
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        Log::Error("cannot open the preference store's lock {}: {}", lockPath, std::strerror(errno));
        return nullptr;
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno.
        const int reason = errno;
        ::close(lock);
        if (reason == EWOULDBLOCK) {
            status = Status::InUse;
            Log::Error("the preference store {} is in use by another running copy", path.string());
        } else {
            Log::Error("cannot lock the preference store {}: {}", path.string(), std::strerror(reason));
        }
        return nullptr;
    }

    // From here the object owns the lock, so a failing return below also releases it.
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(path, lock));
    int code = database->Connect(values);
    if (IsDamage(code)) {
        database->Disconnect();
        // Reading may have failed part of the way through, leaving some rows of the damaged file
        // in the map.
        values.clear();
        const std::filesystem::path aside = MoveAside(path);
        Log::Warning("the preference store {} was not a readable database: moved it to {} and started anew",
                     path.string(), aside.string());
        code = database->Connect(values);
    }
    if (code != SQLITE_OK) {
        database->LogFailure("cannot open");
        return nullptr;
    }
    status = Status::Opened;
    return database;
}

int PreferenceDatabase::Connect(Values& values)
{
    // Even a failed open usually leaves a handle, which Disconnect has to close and LogFailure
    // takes its message from.
    int code = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK)
        return code;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 100);
    // The write-ahead log keeps every committed frame through a crash of the process.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                              "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"}) {
        // SQLite reads the file lazily, so one that is not a database usually shows itself here
        // and not at the open.
        code = Execute(setup);
        if (code != SQLITE_OK)
            return code;
    }
    code = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)", -1,
                              &m_upsert, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(m_db, "DELETE FROM preferences WHERE key = ?1", -1, &m_delete, nullptr);
    return code == SQLITE_OK ? ReadAll(values) : code;
}

int PreferenceDatabase::ReadAll(Values& values)
{
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(m_db, "SELECT key, value FROM preferences", -1, &select, nullptr);
    // A row sets code back to SQLITE_OK to keep the loop going. Two rows give ROW, ROW, DONE, and
    // DONE is returned as SQLITE_OK; any other code ends the loop and is returned as the error.
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        code = SQLITE_OK;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // SQLite allows NULL in a TEXT primary key, and its text is then a null pointer.
        if (!key)
            continue;
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER:
            values[key] = static_cast<int>(sqlite3_column_int64(select, 1));
            break;
        case SQLITE_FLOAT:
            values[key] = static_cast<float>(sqlite3_column_double(select, 1));
            break;
        case SQLITE_TEXT:
            // The length is passed along, so a text with zero bytes inside is read whole.
            values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                      static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            break;
        default:
            break; // a kind this store never writes
        }
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void PreferenceDatabase::Disconnect()
{
    // Statements go first: sqlite3_close refuses a connection that still has some. All three calls
    // accept null, so this also works after a Connect that stopped early.
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_close(m_db);
    m_upsert = nullptr;
    m_delete = nullptr;
    m_db = nullptr;
}

int PreferenceDatabase::Execute(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

bool PreferenceDatabase::Write(const PreferenceBatch& batch)
{
    // IMMEDIATE takes the write lock now, so a busy database is noticed before anything has
    // changed.
    if (Execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        LogFailure("cannot save to");
        return false;
    }
    if (!WriteEntries(batch) || Execute("COMMIT") != SQLITE_OK) {
        // Logged before the rollback, which would replace the connection's error message.
        LogFailure("cannot save to");
        Execute("ROLLBACK");
        return false;
    }
    return true;
}

bool PreferenceDatabase::WriteEntries(const PreferenceBatch& batch)
{
    // The erase comes before the entries; after them it would remove the values just written.
    if (batch.clearAll && Execute("DELETE FROM preferences") != SQLITE_OK)
        return false;
    for (const auto& [key, value] : batch.entries) {
        sqlite3_stmt* statement = value ? m_upsert : m_delete;
        // A step that failed in an earlier batch left its statement without a reset, and SQLite
        // refuses to bind to it in that state.
        sqlite3_reset(statement);
        // SQLITE_STATIC makes no copy: the batch must stay unchanged until the step is done.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const int* number = std::get_if<int>(&*value))
                sqlite3_bind_int64(statement, 2, *number);
            else if (const float* real = std::get_if<float>(&*value))
                sqlite3_bind_double(statement, 2, *real);
            else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            return false; // the reason stays readable for the log
        sqlite3_reset(statement);
    }
    return true;
}

void PreferenceDatabase::LogFailure(const char* what) const
{
    // SQLite gives no handle at all only when it cannot allocate one.
    Log::Error("{} the preference store {}: {}", what, m_path.string(),
               m_db ? sqlite3_errmsg(m_db) : "out of memory");
}

} // namespace engine

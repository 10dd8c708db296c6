/*
 * Wraps one SQLite connection. `open` creates the file, switches the journal mode and builds the
 * tables, and hands out a database only if all of that worked. Statements go through `run`, which
 * gathers every row in memory and leaves the text of a failure in `lastError_`, where `open` and
 * the journal switch look for it. `transaction` groups several runs so that they take effect
 * together or not at all.
 */
#include "service/server/Database.h"

#include "service/server/ServerLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <algorithm>

namespace outland {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr int kRetryMs = 10;

// A section has none of the header's indexed properties but `mapID`, so only "ByMapID" finds it.
constexpr const char* kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
           id TEXT PRIMARY KEY, passwordHash BLOB NOT NULL, email TEXT UNIQUE COLLATE NOCASE,
           newsletter INTEGER NOT NULL, recoveryHash BLOB, recoveryExpiry INTEGER, playerObject BLOB))",
    R"(CREATE TABLE IF NOT EXISTS maps (
           key TEXT PRIMARY KEY, headerKey TEXT NOT NULL, mapID TEXT NOT NULL,
           mapName TEXT, state TEXT, playerName TEXT, document BLOB NOT NULL))",
    "CREATE INDEX IF NOT EXISTS ByMapName ON maps (mapName, key)",
    "CREATE INDEX IF NOT EXISTS ByStateMap ON maps (state, key)",
    "CREATE INDEX IF NOT EXISTS ByPlayerMap ON maps (playerName, key)",
    "CREATE INDEX IF NOT EXISTS ByMapID ON maps (mapID, key)",
    "CREATE INDEX IF NOT EXISTS ByHeader ON maps (headerKey)",
};

/// SQLite takes an empty file as a new database, and gives its logs the same permissions.
void createForOwnerOnly(const QString& path) {
    QFileInfo(path).dir().mkpath(QStringLiteral("."));
    // NewOnly fails on a file that exists, so a database from an earlier start keeps its content.
    // The result is not needed: if the file cannot be made, opening the connection reports it.
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString Database::pathIn(const QString& dataFolder) {
    return QDir(dataFolder).absoluteFilePath(QStringLiteral("service.sqlite"));
}

// Qt keeps connections in a registry by name, and adding a name again replaces the older one. A
// random name lets several databases exist side by side.
Database::Database(const QString& path)
    : connection_(std::make_unique<QSqlDatabase>(
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString()))) {
    connection_->setDatabaseName(path);
    connection_->setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!connection_->open())
        lastError_ = connection_->lastError().text();
}

Database::~Database() {
    // The name is copied first, and the handle is destroyed before the removal, because Qt wants
    // no QSqlDatabase object left for a connection that is removed.
    const QString name = connection_->connectionName();
    connection_.reset();
    QSqlDatabase::removeDatabase(name);
}

ServiceResult<std::unique_ptr<Database>> Database::open(const QString& path) {
    if (path != kInMemory)
        createForOwnerOnly(path);
    std::unique_ptr<Database> database(new Database(path));
    const auto createTables = [&] {
        return std::ranges::all_of(kSchema,
                                   [&](const char* statement) { return database->run(statement).has_value(); });
    };
    // The journal mode comes first, since SQLite cannot switch to WAL inside a transaction. The
    // tables are then made in one transaction, so a second process starting now sees all of them
    // or none.
    if (database->connection_->isOpen() && database->useWriteAheadLog() && database->transaction(createTables))
        return database;
    return ServiceError{ErrorCode::Unavailable, QStringLiteral("Cannot open %1: %2").arg(path, database->lastError_)};
}

// A commit is then in the system's hands when it returns, so it outlives a killed process, and yet the relay never
// waits for the disk. SQLite does not wait its turn for this switch, hence the retries when two games start together.
bool Database::useWriteAheadLog() {
    // Tries every 10 ms for up to 5 s, but gives up at once on an error that does not speak of a
    // lock.
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    while (!run("PRAGMA journal_mode = WAL")) {
        if (deadline.hasExpired() || !lastError_.contains(QLatin1String("locked")))
            return false;
        QThread::msleep(kRetryMs);
    }
    return run("PRAGMA synchronous = NORMAL").has_value();
}

std::optional<Database::Rows> Database::run(const char* statement, const QVariantList& values) {
    QSqlQuery query(*connection_);
    query.setForwardOnly(true);
    Rows rows;
    if (query.prepare(QLatin1String(statement))) {
        // Values are bound in the order of the question marks and do not become part of the SQL
        // text.
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
        const int columns = query.record().count();
        while (query.isActive() && query.next()) {
            QVariantList& row = rows.emplace_back();
            for (int column = 0; column < columns; ++column)
                row.append(query.value(column));
        }
    }
    // Covers a failure to prepare, to execute or to step to a further row. In the last case the
    // rows read so far are thrown away, so a caller gets a full result or none.
    if (!query.lastError().isValid())
        return rows;
    lastError_ = query.lastError().text();
    qCDebug(serverLog) << "Statement failed:" << statement << lastError_;
    return std::nullopt;
}

bool Database::transaction(const std::function<bool()>& steps) {
    // Takes the write lock at the start, waiting up to the busy timeout. A plain BEGIN would take
    // it at the first write, and after a read that can fail because another connection has written
    // meanwhile.
    if (!run("BEGIN IMMEDIATE"))
        return false;
    if (steps() && run("COMMIT"))
        return true;
    // Reached when a step gives up and also when the commit fails, which can leave the transaction
    // open and would block the next BEGIN.
    connection_->rollback();
    return false;
}

ServiceError storageError() {
    return {ErrorCode::Unavailable, QStringLiteral("The server cannot use its database.")};
}

} // namespace outland

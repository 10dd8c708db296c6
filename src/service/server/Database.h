#pragma once

#include "service/ServiceResult.h"

#include <QVariantList>

#include <memory>
#include <optional>

class QSqlDatabase;

namespace outland {

/// The server's SQLite file, which several processes may have open at once. It belongs to the thread that opened it.
class Database {
public:
    using Rows = QList<QVariantList>;

    static inline const QString kInMemory = QStringLiteral(":memory:");

    /// The database's path within a server's data folder.
    static QString pathIn(const QString& dataFolder);

    /// Creates the file, its folder and its tables where they are missing.
    static ServiceResult<std::unique_ptr<Database>> open(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with `values` bound to its question marks; none if it failed.
    std::optional<Rows> run(const char* statement, const QVariantList& values = {});

    /// Keeps all that `steps` did if they return true, and otherwise nothing.
    bool transaction(const std::function<bool()>& steps);

private:
    explicit Database(const QString& path);
    bool useWriteAheadLog();

    std::unique_ptr<QSqlDatabase> connection_;
    QString lastError_;
};

/// What a client is told when the database fails.
ServiceError storageError();

} // namespace outland

// make-maps DATABASE PLAN...: generates a map from each plan, and makes DATABASE anew with those as its original maps.

#include "admin/Publishing.h"
#include "mapmaker/Country.h"
#include "platform/Files.h"
#include "service/server/Database.h"
#include "service/server/MapStore.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <future>

namespace outland {
namespace {

constexpr qint64 kMaxPlanBytes = 1 << 20;

ServiceResult<> makeMaps(const QString& databasePath, const QStringList& planPaths) {
    std::vector<std::future<MapDraft>> drafts;
    for (const QString& path : planPaths) {
        const auto plan = MapPlan::fromJson(readFile(path, kMaxPlanBytes).value_or(QByteArray()));
        if (!plan)
            return badRequest(path + " is not the plan of a map.");
        drafts.push_back(std::async(std::launch::async, [plan] {
            return MapDraft{plan->name, "Quellcrest", kOriginalState, generateMap(*plan)};
        }));
    }

    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(databasePath + suffix);
    const auto database = Database::open(databasePath);
    if (!database)
        return database.error();
    MapStore store(**database);
    for (auto& draft : drafts) {
        if (const auto published = publishMap(store, draft.get()); !published)
            return published.error();
    }
    // Unlike a server's own database it holds no secrets, and whoever plays must be able to read it.
    QFile::setPermissions(databasePath, QFile::permissions(databasePath) | QFile::ReadGroup | QFile::ReadOther);
    return Done{};
}

} // namespace
} // namespace outland

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: make-maps DATABASE PLAN...\n", stderr);
        return EXIT_FAILURE;
    }
    const auto result = outland::makeMaps(arguments[1], arguments.mid(2));
    if (!result)
        std::fprintf(stderr, "make-maps: %s\n", qUtf8Printable(result.error().text));
    return result ? EXIT_SUCCESS : EXIT_FAILURE;
}

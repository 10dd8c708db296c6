/*
 * Looks up an operator's command in a table, opens the server's database and runs the command on
 * it. The number of operands is checked against the table beforehand, so the commands index their
 * operands freely. Failures come back as results with a text, and nothing here prints or exits,
 * which leaves both to the caller. The commands reach the data through the map and account stores,
 * built on the one open database.
 */
#include "admin/AdminCommand.h"

#include "admin/Publishing.h"
#include "maps/GisText.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "service/server/AccountStore.h"
#include "service/server/Database.h"
#include "service/server/Identity.h"
#include "service/server/MapStore.h"
#include "service/server/ServerPaths.h"

#include <QCommandLineParser>
#include <QFile>

namespace outland {
namespace {

constexpr auto kUsage = R"(Changes the data of a game service, which may be running.

Usage: outland-admin [--data-dir DIR] COMMAND

  put-map FILE NAME AUTHOR original|public|private   add a map from a GIS text file, or replace the map of that name
  set-type PLAYER PLAYER|TESTER|MODERATOR|ADMIN      set an account's type
  set-supporter PLAYER yes|no                        set an account's supporter flag

DIR is the server's data folder; the default is that of outland-server.)";

// The report is worded before the outcome is known, and is dropped if the change failed.
ServiceResult<QString> reported(const ServiceResult<>& result, const QString& report) {
    return result ? ServiceResult<QString>(report) : result.error();
}

ServiceResult<QString> putMap(Database& database, const QStringList& operands) {
    const QString& path = operands[0];
    const auto text = readFile(path, kMaxGisTextBytes);
    if (!text)
        return badRequest(QString("Cannot read %1.").arg(path));
    Random random(0);
    auto grid = readGisText(*text, random);
    // The error case returns here, so the std::get below is sure to find a grid.
    if (const auto* error = std::get_if<GisError>(&grid))
        return badRequest(path + (*error == GisError::TooLarge ? " holds too large a map." : " holds no GIS points."));

    MapStore store(database);
    // The operands go in as name, author and state. The state is not checked here, because
    // publishMap refuses an unknown one.
    const auto header =
        publishMap(store, {operands[1], operands[2], operands[3], std::get<StoredGrid>(std::move(grid))});
    if (!header)
        return header.error();
    // The map's name is filled in last, so that a "%1" within it is not mistaken for a place still
    // to be filled.
    const QString report = QString("Stored version %1 of \"%4\", %2 by %3 cells.")
                               .arg(header->mapVersion.value_or(0))
                               .arg(header->width)
                               .arg(header->height)
                               .arg(header->mapName);
    const auto author = AccountStore(database).find(accountIDOf(header->playerName));
    // The map is already stored, so a failed account lookup must not turn the result into an
    // error; it only drops the remark below. An original map gets no remark either.
    if (header->state == kOriginalState || !author || *author)
        return report;
    return report +
           QString("\nThere is no account \"%1\" yet: whoever registers it will own the map.").arg(header->playerName);
}

ServiceResult<QString> setType(Database& database, const QStringList& operands) {
    const auto type = userTypeNamed(operands[1]);
    if (!type)
        return badRequest("An account's type is PLAYER, TESTER, MODERATOR or ADMIN.");
    return reported(AccountStore(database).setUserType(operands[0], *type),
                    QString("The type of %1 is now %2.").arg(operands[0], operands[1]));
}

ServiceResult<QString> setSupporter(Database& database, const QStringList& operands) {
    const bool isSupporter = operands[1] == "yes";
    // Only the exact words count: "YES" is refused, not taken as no.
    if (!isSupporter && operands[1] != "no")
        return badRequest("The supporter flag is yes or no.");
    return reported(AccountStore(database).setSmokejumperBacker(operands[0], isSupporter),
                    operands[0] + (isSupporter ? " is now a supporter." : " is now no supporter."));
}

// The count covers the words after the command's name, and must match what the function indexes:
// putMap reads operands 0 to 3, so it has 4.
struct Command {
    const char* name;
    int operandCount;
    ServiceResult<QString> (*run)(Database&, const QStringList&);
};

constexpr Command kCommands[] = {{"put-map", 4, putMap}, {"set-type", 2, setType}, {"set-supporter", 2, setSupporter}};

} // namespace

ServiceResult<QString> runAdminCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"data-dir", {}, "DIR", defaultServerFolder()}, QCommandLineOption(QStringList{"h", "help"})});
    // Unlike QCommandLineParser::process, parse returns on an error and does not end the program,
    // so the text can go back to the caller.
    if (!parser.parse(arguments))
        return badRequest(parser.errorText());
    if (parser.isSet("help"))
        return QString(kUsage);

    const QStringList words = parser.positionalArguments();
    // With no words at all, value(0) is an empty string, which matches no command and so leads to
    // the usage text.
    const auto* command = std::ranges::find(kCommands, words.value(0), &Command::name);
    // The end of the table must be ruled out before the command is read. For set-type the line
    // must hold 3 words, its name and 2 operands.
    if (command == std::end(kCommands) || words.size() != 1 + command->operandCount)
        return badRequest(kUsage);

    // A mistyped folder must not quietly become a new database that no server reads.
    const QString path = Database::pathIn(parser.value("data-dir"));
    if (!QFile::exists(path))
        return badRequest(QString("There is no %1. Run the server once to create it.").arg(path));
    const auto database = Database::open(path);
    // The command's name is cut off, so operands[0] is the word after it.
    return database ? command->run(**database, words.mid(1)) : database.error();
}

} // namespace outland

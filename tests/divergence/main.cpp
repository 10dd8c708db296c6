/*
 * Turns the command line into a set of rooms, plays them one after another, and gathers the
 * results twice: per room size for the table, then over all sizes for the verdict. A game is read
 * only after its play has returned; one that throws adds nothing to the sums but counts as a
 * breach. Breaches at the end and breaches during play are kept in separate lists, because the
 * options excuse them separately. The exit code is 0 for a pass, 1 for a breach and 2 for
 * arguments that cannot be read.
 */
#include "divergence/RoomGame.h"

#include <QCoreApplication>

#include <iostream>

// Plays a room for each seed and size, and tells how far every member's copy of the game is from the commander's:
// at the checkpoints, at the end, and summed over all games at the end on the last line. Unless it is only to
// report, it fails where the sums at the end break the agreement that `breachesOfAgreement` sets, or, unless it is
// to judge the end alone, where play went past the bounds below.
namespace {

using outland::test::Divergence;
using outland::test::RoomGame;

// While play goes on: the median at every checkpoint, and any one thing on any one screen.
constexpr double kMostMedianPixels = 2;
// Both bounds are exclusive: a difference of exactly 5 s still passes, one of 5.1 s does not.
constexpr double kLongestGameSeconds = 5;

constexpr const char* kUsage =
    "Usage: outland-divergence [--seeds FIRST[-LAST]] [--players N,N,...] [--short] [--report-only | --end-only]\n"
    "                          [--details] [--traffic]\n"
    "  --seeds      the seeds to play, by default 1-6\n"
    "  --players    who play from the start in each room, by default 2,5,15; a late joiner and a newcomer come on top\n"
    "  --short      shorter games\n"
    "  --report-only  exit 0 even past the bounds\n"
    "  --end-only   exit 0 past the bounds of play, but not past those at the end\n"
    "  --details    list what differs on each screen at each checkpoint, and all that differed for longer than the\n"
    "               bound during play\n"
    "  --traffic    tell what each kind of record cost, received by all the members together\n";

// The defaults make 18 games: six seeds for each of three sizes.
struct Options {
    int firstSeed = 1;
    int lastSeed = 6;
    std::vector<int> sizes{2, 5, 15};
    bool isShort = false;
    bool reportsOnly = false;
    bool judgesEndOnly = false;
    bool showsDetails = false;
    bool talliesRecords = false;
};

// Gives nothing for an unknown option or a value out of range, and the caller then prints the
// usage. An option given twice keeps its last value.
std::optional<Options> read(const QStringList& arguments) {
    Options options;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        // Past the last argument this is an empty string, so an option that lacks its value
        // matches no branch below and is refused.
        const QString value = arguments.value(index + 1);
        if (argument == "--short") {
            options.isShort = true;
        } else if (argument == "--report-only") {
            options.reportsOnly = true;
        } else if (argument == "--end-only") {
            options.judgesEndOnly = true;
        } else if (argument == "--details") {
            options.showsDetails = true;
        } else if (argument == "--traffic") {
            options.talliesRecords = true;
        } else if (argument == "--seeds" && value.contains('-')) {
            // "3-7" gives 3 and 7. Text that is not a number becomes 0, which the check after the
            // loop refuses.
            options.firstSeed = value.section('-', 0, 0).toInt();
            options.lastSeed = value.section('-', 1, 1).toInt();
            // The value has been used up, so the loop must not read it as an option of its own.
            ++index;
        } else if (argument == "--seeds" && value.toInt() > 0) {
            options.firstSeed = options.lastSeed = value.toInt();
            ++index;
        } else if (argument == "--players" && !value.isEmpty()) {
            // The list given replaces the default sizes instead of adding to them.
            options.sizes.clear();
            for (const QString& size : value.split(','))
                options.sizes.push_back(size.toInt());
            ++index;
        } else {
            return std::nullopt;
        }
    }
    // An entry that is not a number has become 0 by now, so "2,,5" is refused here as a whole.
    const bool sizesFit = std::ranges::all_of(options.sizes, [](int size) { return size >= 1 && size <= 40; });
    if (options.firstSeed < 1 || options.lastSeed < options.firstSeed || !sizesFit)
        return std::nullopt;
    return options;
}

std::string number(double value, int decimals = 0) {
    return QString::number(value, 'f', decimals).toStdString();
}

// The widths and the order of the columns must match those in `printHeading`, or the figures stand
// under the wrong titles. The strings made by `number` last until the call to printf is over, so
// their pointers hold that long.
void printRow(const std::string& label, int members, const Divergence& d, const std::string& extra = {}) {
    std::printf("  %-22s %3d %6d %6d %6d %5d %5d %5d %6d %6d %6d %5d %5d %5d %7s %6s %s\n", label.c_str(), members,
                d.cells, d.byState, d.byWater, d.byType, d.byElevation, d.byRetardant, d.unitPairs, d.byPlace,
                d.byUnitState, d.byLoad, d.missing, d.extra, number(d.farthest).c_str(),
                number(outland::test::medianGap(d.gaps), 1).c_str(), extra.c_str());
}

void printHeading() {
    std::printf("  %-22s %3s %6s %6s %6s %5s %5s %5s %6s %6s %6s %5s %5s %5s %7s %6s\n", "", "mem", "cells", "state",
                "water", "type", "elev", "retar", "units", "place", "ustate", "load", "miss", "extra", "far px",
                "median");
}

/// What a room size adds up to over its seeds.
struct Sum {
    // Added up over the games, as the bytes are, whereas the median and the longest difference
    // keep the worst single game. The timed bytes are a part of the traffic bytes, not an addition
    // to them.
    Divergence end;
    double worstMedian = 0;
    double longestSeconds = 0;
    QString longest;
    qint64 trafficBytes = 0;
    qint64 timedBytes = 0;
    int games = 0;
};

// The phases that last the same game time in every build, whatever the players do; their bytes compare fairly.
bool isTimed(const QString& phase) {
    // These must be spelled as `RoomGame::play` names its phases; a phase renamed there would
    // silently drop out of the timed bytes.
    return phase == "play" || phase == "late joiner" || phase == "after reset";
}

void printTraffic(const RoomGame& game) {
    QStringList phases;
    for (const auto& [phase, bytes] : game.trafficByPhase())
        phases << QString("%1 %2").arg(phase).arg(bytes);
    std::printf("  Traffic: %lld bytes (%s)\n", static_cast<long long>(game.trafficBytes()),
                qPrintable(phases.join(", ")));
}

void printRecords(const std::map<QString, RoomGame::Tally>& records) {
    // The shares need the whole sum first, hence two passes over the records. With no bytes at all
    // the share is given as 0 instead of dividing by zero.
    qint64 total = 0;
    for (const auto& [action, tally] : records)
        total += tally.bytes;
    for (const auto& [action, tally] : records) {
        std::printf("  %-22s %8d received, %10lld bytes, %5.1f%%\n", qPrintable(action), tally.records,
                    static_cast<long long>(tally.bytes), total > 0 ? 100.0 * tally.bytes / total : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before the arguments are asked for, since Qt takes them from it.
    const QCoreApplication application(argc, argv);
    const std::optional<Options> options = read(QCoreApplication::arguments());
    if (!options) {
        // `read` does not know --help and refuses it like any unknown option; only here does it
        // become a request, answered on standard output with exit code 0.
        const bool isAsked = QCoreApplication::arguments().contains("--help");
        (isAsked ? std::cout : std::cerr) << kUsage;
        return isAsked ? 0 : 2;
    }

    // Ordered by size, so the table runs from the smallest room up whatever the order of the
    // arguments. A size listed twice plays its games twice and adds them to the same row.
    std::map<int, Sum> sums;
    std::map<QString, RoomGame::Tally> records;
    int unplayed = 0;
    for (const int size : options->sizes) {
        for (int seed = options->firstSeed; seed <= options->lastSeed; ++seed) {
            std::printf("Seed %d, room of %d players\n", seed, size);
            printHeading();
            RoomGame game({.seed = static_cast<std::uint64_t>(seed),
                           .players = size,
                           .isShort = options->isShort,
                           .talliesRecords = options->talliesRecords});
            try {
                game.play();
            } catch (const std::exception& fault) {
                std::printf("  The game could not be played: %s\n", fault.what());
                ++unplayed;
                // Leaves before the sums are touched, so a game that broke off halfway does not
                // distort the averages, and a size with no finished game gets no row.
                continue;
            }
            for (const RoomGame::Checkpoint& point : game.checkpoints())
                printRow(point.label.toStdString(), point.members, point.divergence,
                         "at " + number(point.gameSeconds) + " game s");
            std::printf("  Longest difference during play: %s game s (%s)\n",
                        number(game.lasting().longestSeconds(), 1).c_str(), qPrintable(game.lasting().longest()));
            printTraffic(game);
            if (options->talliesRecords)
                printRecords(game.records());
            for (const QString& note : game.notes())
                std::printf("  Note: %s\n", qPrintable(note));
            if (options->showsDetails) {
                for (const auto& span : game.lasting().spans()) {
                    std::printf("  Lasted %s game s, from %s to %s: %s: %s: %s, at its end %s\n",
                                number(span.to - span.from, 1).c_str(), number(span.from, 1).c_str(),
                                number(span.to, 1).c_str(), qPrintable(span.member), qPrintable(span.name),
                                qPrintable(span.first), qPrintable(span.last));
                }
                for (const RoomGame::Checkpoint& point : game.checkpoints()) {
                    for (const QString& line : point.details)
                        std::printf("  %s: %s\n", qPrintable(point.label), qPrintable(line));
                }
            }
            Sum& sum = sums[size];
            // The last checkpoint is the one that `play` takes after the burn-out, so this holds
            // only for a game played to its end.
            sum.end += game.end().divergence;
            sum.worstMedian = std::max(sum.worstMedian, game.worstMedian());
            // On a tie the earlier seed keeps its place as the one named in the report.
            if (game.lasting().longestSeconds() > sum.longestSeconds) {
                sum.longestSeconds = game.lasting().longestSeconds();
                sum.longest = QString("seed %1: %2").arg(seed).arg(game.lasting().longest());
            }
            sum.trafficBytes += game.trafficBytes();
            for (const auto& [phase, bytes] : game.trafficByPhase())
                sum.timedBytes += isTimed(phase) ? bytes : 0;
            // Gathers over all sizes and seeds together. Without --traffic the game has no records
            // and nothing is added.
            for (const auto& [action, tally] : game.records()) {
                records[action].records += tally.records;
                records[action].bytes += tally.bytes;
            }
            ++sum.games;
            // Output sent to a file or a pipe is usually buffered; flushing lets a long run be
            // followed game by game.
            std::fflush(stdout);
        }
    }

    std::printf("\nAt the end, summed over seeds %d-%d\n", options->firstSeed, options->lastSeed);
    std::printf(
        "| Players | Cells differing | by state | by water | by type | by elevation | by retardant | Unit pairs "
        "differing | missing or extra | farthest apart | worst median during play | longest difference | "
        "bytes per game | of which in timed play |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // Only the divergence and the worst figures are carried over from the sizes; the bytes and the
    // number of games stay 0 here and are not printed.
    Sum all;
    for (const auto& [size, sum] : sums) {
        if (sum.games == 0)
            continue;
        // The bytes are averages over the games that were played, in whole numbers; the counts of
        // cells and units are sums, so they grow with the number of seeds.
        std::printf("| %d | %d | %d | %d | %d | %d | %d | %d | %d | %s px | %s px | %s s | %lld | %lld |\n", size,
                    sum.end.cells, sum.end.byState, sum.end.byWater, sum.end.byType, sum.end.byElevation,
                    sum.end.byRetardant, sum.end.unitPairs, sum.end.missing + sum.end.extra,
                    number(sum.end.farthest).c_str(), number(sum.worstMedian, 1).c_str(),
                    number(sum.longestSeconds, 1).c_str(), static_cast<long long>(sum.trafficBytes / sum.games),
                    static_cast<long long>(sum.timedBytes / sum.games));
        all.end += sum.end;
        all.worstMedian = std::max(all.worstMedian, sum.worstMedian);
        if (sum.longestSeconds > all.longestSeconds) {
            all.longestSeconds = sum.longestSeconds;
            all.longest = QString("room of %1, %2").arg(size).arg(sum.longest);
        }
    }
    std::printf("Longest difference during play: %s\n", qPrintable(all.longest));
    if (options->talliesRecords) {
        std::printf("What the members received, by action, in all games\n");
        printRecords(records);
    }

    const Divergence& end = all.end;
    QStringList breaches;
    for (const QString& breach : outland::test::breachesOfAgreement(end))
        breaches << breach + " at the end";
    // Stands among the breaches at the end, so --end-only does not excuse it. If no game could be
    // played, all sums are 0 and this alone makes the run fail.
    if (unplayed > 0)
        breaches << QString("%1 games could not be played").arg(unplayed);
    QStringList breachesOfPlay;
    if (all.worstMedian > kMostMedianPixels)
        breachesOfPlay << QString("the median unit was more than %1 px away during play").arg(kMostMedianPixels);
    if (all.longestSeconds > kLongestGameSeconds)
        breachesOfPlay << QString("something differed for more than %1 s of game time").arg(kLongestGameSeconds);
    // Every breach is printed, even those that the options keep from changing the exit code.
    for (const QString& breach : breaches + breachesOfPlay)
        std::printf("Past the bounds: %s\n", qPrintable(breach));

    std::printf("At the end: %d cells differ (%d by state, %d by water, %d by type, %d by elevation), %d unit pairs, "
                "%d missing or extra, farthest %s px apart; while playing the median was at most %s px and the "
                "longest difference %s game s\n",
                end.cells, end.byState, end.byWater, end.byType, end.byElevation, end.unitPairs,
                end.missing + end.extra, number(end.farthest).c_str(), number(all.worstMedian, 1).c_str(),
                number(all.longestSeconds, 1).c_str());
    std::fflush(stdout);
    // With a longest difference of 6 s and agreement at the end, a plain run exits with 1, and one
    // with --end-only or --report-only with 0.
    const bool passes = breaches.isEmpty() && (breachesOfPlay.isEmpty() || options->judgesEndOnly);
    return passes || options->reportsOnly ? 0 : 1;
}

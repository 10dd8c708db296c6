// Full rooms on a real server, each player sending one record a second. The players run in processes of their own,
// so that they are not what limits the server. Fails on a slow seating, loss, disorder, delay or a costly relay.

#include "LoadPlayer.h"
#include "platform/Random.h"
#include "platform/WallClockTicker.h"
#include "service/WebSocketTransport.h"
#include "service/daemon/ManySockets.h"
#include "support/ServerProcess.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <map>

namespace outland::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxRooms = 90;
constexpr int kMaxSeconds = 600;
constexpr int kSeatingPatienceMs = 60'000;
constexpr int kDrainingMs = 5000;
// The longest that one side may have to wait for the other, with seating, play and draining taken
// together: 60000 + 600000 + 5000 = 665000 ms.
constexpr int kAnswerPatienceMs = kSeatingPatienceMs + kMaxSeconds * 1000 + kDrainingMs;

// The goals of a lobby: 50 rooms seated within 10 s and 90 within 20 s, every record on time and cheaply relayed.
constexpr int kSmallLobbyRooms = 50;
constexpr double kSmallLobbySeatingSeconds = 10;
constexpr double kLargeLobbySeatingSeconds = 20;
constexpr float kLatencyLimitMs = 50;
constexpr double kCpuLimitMicroseconds = 14;

// Each record counts once for every seat in the room, the sender's own included. If a room held 4
// players, 10 seconds would make 4 * 4 * 10 = 160 deliveries.
std::size_t deliveriesPerRoom(int seconds) {
    return std::size_t{kMaxRoomPlayers} * kMaxRoomPlayers * static_cast<std::size_t>(seconds);
}

/// Runs until `isMet`, for at most `patienceMs`.
void runUntil(int patienceMs, const std::function<bool()>& isMet) {
    // The condition is tested first, so one that already holds costs no wait. Running out of
    // patience is not reported, so callers must look at the outcome themselves.
    for (const QDeadlineTimer deadline(patienceMs); !isMet() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

/// Lines from the coordinator, read without blocking the event loop.
class Orders {
public:
    Orders() : notifier_(STDIN_FILENO, QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
            char buffer[256];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // At the end of the input the descriptor stays readable and would wake the loop again
            // and again. The disabled notifier also tells `await` that no more orders can come.
            if (count <= 0)
                notifier_.setEnabled(false);
            text_.append(QByteArray(buffer, static_cast<qsizetype>(std::max<ssize_t>(count, 0))));
        });
    }

    void await(const QByteArray& order) {
        // The text is kept, so an order that came before it was awaited is still found. The
        // newline makes sure that the whole line has arrived. A closed input ends the wait as
        // well, so a player does not linger after its coordinator has gone.
        runUntil(kAnswerPatienceMs, [&] { return text_.contains(order + '\n') || !notifier_.isEnabled(); });
    }

private:
    QSocketNotifier notifier_;
    QByteArray text_;
};

void say(const char* format, auto... values) {
    std::printf(format, values...);
    // In a player process stdout is a pipe, where the line would otherwise sit in the buffer while
    // the coordinator waits for it.
    std::fflush(stdout);
}

/// One player process: the rooms `share`, `share + shares`, … Reports its seating, waits for "go", plays, reports
/// "counted", waits for "stop", and writes its latencies to `resultPath`.
int play(const QUrl& url, int rooms, int share, int shares, int seconds, const QString& resultPath) {
    Orders orders;
    Timeline realTime;
    // The timeline moves only as the ticker feeds it the time that has passed; without this the
    // sends scheduled below would not fall due.
    const WallClockTicker ticker([&](double passed) { realTime.advance(passed); }, 1ms, 1,
                                 WallClockTicker::steadyNow());
    WebSocketTransport transport(url);
    Tally tally;
    // A deque does not move its elements as it grows, which matters because players are QObjects
    // and the scheduled sends hold references to them. Declared after the transport, the timeline
    // and the tally, the players are also destroyed before them.
    std::deque<LoadPlayer> players;
    QElapsedTimer seating;
    seating.start();
    // With 8 rooms and 3 shares, share 1 takes rooms 1, 4 and 7. A room is filled by a single
    // process.
    for (int room = share; room < rooms; room += shares) {
        for (int seat = 0; seat < kMaxRoomPlayers; ++seat)
            players.emplace_back(transport, realTime, QString("Room %1").arg(room), tally);
    }
    runUntil(kSeatingPatienceMs, [&] { return std::ranges::all_of(players, &LoadPlayer::isSeated); });
    tally.unseated = std::ranges::count_if(players, std::not_fn(&LoadPlayer::isSeated));
    // Sent even if patience ran out. The coordinator picks the values by their place in the line,
    // so their order must match what `measure` reads.
    say("seated %lld %lld\n", static_cast<long long>(seating.elapsed()), tally.unseated);

    orders.await("go");
    Random random(static_cast<std::uint64_t>(share));
    for (LoadPlayer& player : players) {
        // Each player keeps its own moment within the second: with a phase of 0.25 it sends at
        // 0.25, 1.25 and so on. A common phase would send everybody's records in one burst.
        const double phase = random.uniform();
        for (int second = 0; second < seconds; ++second)
            realTime.after(second + phase, [&player] { player.sendRecord(); });
    }
    const std::size_t expected = players.size() / kMaxRoomPlayers * deliveriesPerRoom(seconds);
    // Ends as soon as the last expected record is in. Otherwise stragglers get 5 seconds beyond
    // the playing time, and what has not come by then counts as lost.
    runUntil(seconds * 1000 + kDrainingMs, [&] { return tally.latenciesMs.size() >= expected; });
    // Players without a seat are left out here, being counted in `unseated` already.
    tally.shortSenders = std::ranges::count_if(
        players, [&](const LoadPlayer& player) { return player.isSeated() && player.sentCount() < seconds; });
    say("counted %zu %lld %lld\n", tally.latenciesMs.size(), tally.outOfOrder, tally.shortSenders);

    // The process has to stay alive until the coordinator has read its CPU time, and writing the
    // file after that keeps the work out of the measurement.
    orders.await("stop");
    QFile result(resultPath);
    if (!result.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    result.write(reinterpret_cast<const char*>(tally.latenciesMs.data()),
                 static_cast<qint64>(tally.latenciesMs.size() * sizeof(float)));
    return EXIT_SUCCESS;
}

double cpuSecondsOf(qint64 processID) {
    clockid_t clock{};
    timespec time{};
    // The clock covers all threads of the process. If it cannot be had, the result is 0.
    if (clock_getcpuclockid(static_cast<pid_t>(processID), &clock) == 0)
        clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// CPU seconds of each thread of a process, by the thread's name.
std::map<QString, double> threadCpuSecondsOf(qint64 processID) {
    std::map<QString, double> seconds;
    const QDir tasks(QString("/proc/%1/task").arg(processID));
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/stat"));
        // A thread may end between the listing and the reading of its file.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        // The name stands in parentheses and may itself contain some, so its end is the last one
        // in the line: "7 (a) b) S" gives "a) b".
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QString name = line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1);
        // After the name: state, then 10 fields up to utime and stime.
        const QStringList fields = line.mid(nameEnd + 2).split(' ');
        // Both values are in clock ticks: at 100 ticks a second, 250 and 50 make 3 seconds.
        // Threads of the same name are added together.
        if (fields.size() > 12)
            seconds[name] += (fields[11].toDouble() + fields[12].toDouble()) / ticksPerSecond;
    }
    return seconds;
}

struct Plan {
    int rooms = 0;
    int seconds = 0;
    int processes = 0;
    QStringList serverOptions;
};

/// Starts the server and the players, seats everyone at once, and measures.
bool measure(const Plan& plan, const QString& program) {
    const QTemporaryDir folder;
    const test::ServerProcess server(folder.path(), plan.serverOptions);
    if (server.url.isEmpty())
        return false;
    std::deque<QProcess> players;
    QElapsedTimer seating;
    seating.start();
    for (int share = 0; share < plan.processes; ++share) {
        QProcess& player = players.emplace_back();
        // Only stderr is passed through, so that complaints about missing seats show, while stdout
        // stays readable here for the players' reports.
        player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The share's number also names its result file, by which the file is found again below.
        player.start(program, {"--play", server.url.toString(), "--rooms", QString::number(plan.rooms), "--share",
                               QString::number(share), "--shares", QString::number(plan.processes), "--seconds",
                               QString::number(plan.seconds), "--result", folder.filePath(QString::number(share))});
    }
    // Takes one line from each player, in the order of their shares. The players work on
    // meanwhile, so a slow one does not hold up the others.
    const auto readAll = [&](const char* word) {
        std::vector<QStringList> lines(players.size());
        for (std::size_t index = 0; index < players.size(); ++index) {
            QProcess& player = players[index];
            while (!player.canReadLine() && player.waitForReadyRead(kAnswerPatienceMs)) {
            }
            lines[index] = QString::fromUtf8(player.readLine()).trimmed().split(' ');
            // A player that ended or said something else counts as zeros, which keeps the reading
            // of the fields below simple.
            if (lines[index].value(0) != word)
                lines[index] = {word, "0", "0", "0"};
        }
        return lines;
    };

    long long unseated = 0;
    double seatingSeconds = 0;
    for (const QStringList& line : readAll("seated")) {
        // The slowest process decides, since the lobby is seated only when its last player is.
        seatingSeconds = std::max(seatingSeconds, line.value(1).toDouble() / 1000);
        unseated += line.value(2).toLongLong();
    }
    say("%d rooms of %d, %d player processes: seated in %.1f s (limit %.0f), %lld players without a seat\n", plan.rooms,
        kMaxRoomPlayers, plan.processes, seatingSeconds,
        plan.rooms <= kSmallLobbyRooms ? kSmallLobbySeatingSeconds : kLargeLobbySeatingSeconds, unseated);

    // Read after the seating and before "go", so that the cost of connecting stays out of the cost
    // of relaying.
    const auto threadsBefore = threadCpuSecondsOf(server.process.processId());
    const double serverBefore = cpuSecondsOf(server.process.processId());
    double playersBefore = 0;
    for (QProcess& player : players)
        playersBefore += cpuSecondsOf(player.processId());
    QElapsedTimer playing;
    playing.start();
    // A process takes its input only while it is waited for.
    for (QProcess& player : players) {
        player.write("go\n");
        player.waitForBytesWritten();
    }
    long long outOfOrder = 0, shortSenders = 0;
    for (const QStringList& line : readAll("counted")) {
        outOfOrder += line.value(2).toLongLong();
        shortSenders += line.value(3).toLongLong();
    }
    // The readings are taken while the players wait for "stop", so their processes still exist and
    // have a clock to read.
    const double wallSeconds = static_cast<double>(playing.nsecsElapsed()) / 1e9;
    const double serverSeconds = cpuSecondsOf(server.process.processId()) - serverBefore;
    // Starting from the negated sum leaves the difference: 5 seconds before and 10 after give -5 +
    // 10 = 5.
    double playersSeconds = -playersBefore;
    for (QProcess& player : players)
        playersSeconds += cpuSecondsOf(player.processId());
    const auto threadsAfter = threadCpuSecondsOf(server.process.processId());

    std::vector<float> latenciesMs;
    for (std::size_t share = 0; share < players.size(); ++share) {
        players[share].write("stop\n");
        players[share].waitForBytesWritten();
        // Only when the process has ended is its file sure to be complete.
        players[share].waitForFinished(kAnswerPatienceMs);
        QFile result(folder.filePath(QString::number(share)));
        // Latencies that cannot be read are missing from `delivered`, and so fail the delivery
        // limit.
        if (!result.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = result.readAll();
        // The file holds bare floats, as the same program wrote them on the same machine.
        const auto* values = reinterpret_cast<const float*>(bytes.constData());
        latenciesMs.insert(latenciesMs.end(), values, values + bytes.size() / qsizetype{sizeof(float)});
    }

    // Derived from the plan and not from who got a seat, so each player left out lowers the
    // delivery too.
    const std::size_t expected = static_cast<std::size_t>(plan.rooms) * deliveriesPerRoom(plan.seconds);
    const std::size_t delivered = latenciesMs.size();
    say("for %d s (counted for %.1f s): %zu of %zu delivered, %lld out of order, %lld players sent short\n",
        plan.seconds, wallSeconds, delivered, expected, outOfOrder, shortSenders);
    // Without any delivery there is no percentile to pick and nothing to divide the CPU time by.
    if (delivered == 0)
        return false;
    std::ranges::sort(latenciesMs);
    // Of 200 sorted values this takes index 198. The division rounds down, so the index stays
    // below the count.
    const float percentile99 = latenciesMs[delivered * 99 / 100];
    say("latency: median %.1f ms, 99th percentile %.1f ms (limit %.0f), worst %.1f ms\n", latenciesMs[delivered / 2],
        percentile99, kLatencyLimitMs, latenciesMs.back());
    // For example, 2.8 s of CPU for 200000 deliveries make 14 µs each, which is just within the
    // limit.
    const double cpuMicroseconds = serverSeconds * 1e6 / static_cast<double>(delivered);
    // The shares may exceed 100 %, as several threads or processes run at once.
    say("server: %.1f µs of CPU a delivery (limit %.0f), %.0f%% of a core; the players: %.0f%% of a core\n",
        cpuMicroseconds, kCpuLimitMicroseconds, serverSeconds * 100 / wallSeconds, playersSeconds * 100 / wallSeconds);
    std::map<QString, double> threadShares;
    for (const auto& [name, seconds] : threadsAfter) {
        const auto before = threadsBefore.find(name);
        // A name that was absent before belongs to a thread started during play, so all of its
        // time counts.
        threadShares[name] = seconds - (before == threadsBefore.end() ? 0 : before->second);
    }
    say("server threads, %% of a core:");
    for (const auto& [name, seconds] : threadShares) {
        if (seconds > 0)
            say(" %s %.0f;", qUtf8Printable(name), seconds * 100 / wallSeconds);
    }
    say("\n");

    // 50 rooms must be seated within 10 s, while 51 already have 20 s.
    const double seatingLimit = plan.rooms <= kSmallLobbyRooms ? kSmallLobbySeatingSeconds : kLargeLobbySeatingSeconds;
    const std::pair<bool, const char*> limits[] = {
        {unseated == 0 && seatingSeconds <= seatingLimit, "seating"},
        {delivered == expected && outOfOrder == 0, "delivery"},
        {shortSenders == 0, "sending"},
        {percentile99 <= kLatencyLimitMs, "latency"},
        {cpuMicroseconds <= kCpuLimitMicroseconds, "CPU"},
    };
    bool isMet = true;
    // Goes through all the limits without stopping at the first that is exceeded, so that one run
    // names each of them.
    for (const auto& [isKept, name] : limits) {
        if (!isKept)
            say("EXCEEDED: %s\n", name);
        isMet = isMet && isKept;
    }
    if (isMet)
        say("ok\n");
    return isMet;
}

} // namespace
} // namespace outland::bench

int main(int argc, char** argv) {
    using namespace outland::bench;
    outland::prepareForManySockets();
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"rooms", "How many full rooms (default: 20).", "COUNT", "20"},
        {"seconds", "For how long they play (default: 10).", "SECONDS", "10"},
        {"processes", "How many processes the players run in (default: one for each 12 rooms).", "COUNT"},
        {"threads", "How many threads the server relays on (default: its own choice).", "COUNT"},
        {"play", "Be one of the player processes, of the server at this address.", "URL"},
        {"share", "Which of the player processes.", "INDEX", "0"},
        {"shares", "Of how many player processes.", "COUNT", "1"},
        {"result", "Where a player process writes its latencies.", "FILE"},
    });
    parser.process(application);
    const int rooms = std::clamp(parser.value("rooms").toInt(), 1, kMaxRooms);
    const int seconds = std::clamp(parser.value("seconds").toInt(), 1, kMaxSeconds);
    // The same program plays both parts: the coordinator starts it again with this option for each
    // share.
    if (parser.isSet("play")) {
        // At least one share, because `play` steps through the rooms by this number and a step of
        // 0 would not end.
        return play(QUrl(parser.value("play")), rooms, parser.value("share").toInt(),
                    std::max(parser.value("shares").toInt(), 1), seconds, parser.value("result"));
    }
    constexpr int kRoomsAProcess = 12;
    // Rounded up: 24 rooms need (24 + 11) / 12 = 2 processes, 25 need 3. There are no more
    // processes than rooms, so none is left without players.
    const int processes = std::clamp(parser.isSet("processes") ? parser.value("processes").toInt()
                                                               : (rooms + kRoomsAProcess - 1) / kRoomsAProcess,
                                     1, rooms);
    QStringList serverOptions;
    if (parser.isSet("threads"))
        serverOptions << "--threads" << parser.value("threads");
    return measure({rooms, seconds, processes, serverOptions}, QCoreApplication::applicationFilePath()) ? EXIT_SUCCESS
                                                                                                        : EXIT_FAILURE;
}

// Rounds of players who connect to a real server, sign in, take seats in full rooms, send a record and hang up. After
// each round the server's resident size is read, once it has let everybody go. A server runs for months, so what one
// round leaves behind must not pile up with the next: fails if the last rounds grew it by more than a small margin.

#include "BenchRooms.h"
#include "platform/WallClockTicker.h"
#include "service/ServiceClient.h"
#include "service/WebSocketTransport.h"
#include "service/daemon/ManySockets.h"
#include "support/ServerProcess.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>

namespace outland::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxConnections = 4000;
constexpr int kMaxRounds = 20;
constexpr int kPatienceMs = 60'000;
constexpr std::size_t kWave = 250;

// What deferred deletions on the server's threads take to pass once the last session has gone.
constexpr int kSettlingMs = 12000;

// The rounds after the first two may grow the server by this much in all: the allocator keeps some of what it was
// given, and spreads it over the threads' arenas, but a growth with every round is a leak.
constexpr double kGrowthLimitMiB = 4;

void say(const char* format, auto... values) {
    std::printf(format, values...);
    std::fflush(stdout);
}

void runUntil(int patienceMs, const std::function<bool()>& isMet) {
    for (const QDeadlineTimer deadline(patienceMs); !isMet() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

/// The resident size of a process, in MiB.
double residentMiB(qint64 processID) {
    QFile status(QString("/proc/%1/status").arg(processID));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

/// A guest who takes a seat in a room and sends one record there.
class Visitor {
public:
    Visitor(Transport& transport, Timeline& realTime, const QString& roomID) : client_(transport, realTime) {
        client_.connectAsGuest("Visitor" + kGuestSuffix, nullptr, {});
        client_.createJoinRoom(roomID, benchRoom(roomID), &client_, [this](auto seat) {
            isAnswered_ = true;
            if (!seat)
                return tellOfNoSeat(seat.error());
            room_ = std::move(*seat);
            room_->sendGameData(QByteArray(500, 'r'));
        });
    }

    bool isAnswered() const { return isAnswered_; }
    bool isSeated() const { return room_ != nullptr; }

private:
    ServiceClient client_;
    ServiceClient::Seat room_;
    bool isAnswered_ = false;
};

/// Whether a round left the server with no room open, which means that every session has gone.
bool isEmpty(Transport& transport, Timeline& realTime) {
    ServiceClient probe(transport, realTime);
    bool isAnswered = false, isEmpty = false;
    probe.connectAsGuest("Probe" + kGuestSuffix, nullptr, {});
    probe.listRooms(1, &probe, [&](const ServiceResult<QList<RoomInfo>>& rooms) {
        isAnswered = true;
        isEmpty = rooms && rooms->isEmpty();
    });
    runUntil(kPatienceMs, [&] { return isAnswered; });
    return isEmpty;
}

struct Plan {
    int connections = 0;
    int rounds = 0;
    QStringList serverOptions;
    QUrl url;             ///< Of a server that is already running, under a profiler say; empty to start one.
    qint64 processID = 0; ///< Of that server.
};

bool measure(const Plan& plan) {
    const QTemporaryDir folder;
    std::optional<test::ServerProcess> server;
    if (plan.url.isEmpty())
        server.emplace(folder.path(), plan.serverOptions);
    const QUrl url = server ? server->url : plan.url;
    if (url.isEmpty())
        return false;
    const qint64 processID = server ? server->process.processId() : plan.processID;
    const int connections = plan.connections;
    Timeline realTime;
    const WallClockTicker ticker([&](double passed) { realTime.advance(passed); }, 1ms, 1,
                                 WallClockTicker::steadyNow());
    WebSocketTransport transport(url);

    std::vector<double> sizes{residentMiB(processID)};
    say("%d connections a round, in rooms of %d; resident at the start: %.1f MiB\n", connections, kMaxRoomPlayers,
        sizes.back());
    for (int round = 1; round <= plan.rounds; ++round) {
        std::deque<Visitor> visitors;
        // A transport finds each new socket's carrier among all of its sockets, so each wave has one of its own.
        std::deque<WebSocketTransport> waves;
        // In waves, since one process of players could not finish so many handshakes at once in the server's time.
        for (int index = 0; index < connections; ++index) {
            if (visitors.size() % kWave == 0)
                waves.emplace_back(url);
            visitors.emplace_back(waves.back(), realTime, QString("Room %1").arg(index / kMaxRoomPlayers));
            if (visitors.size() % kWave == 0 || index + 1 == connections)
                runUntil(kPatienceMs, [&] { return std::ranges::all_of(visitors, &Visitor::isAnswered); });
        }
        const auto seated = std::ranges::count_if(visitors, &Visitor::isSeated);
        const double busy = residentMiB(processID);
        visitors.clear();
        waves.clear();
        runUntil(kPatienceMs, [&] { return isEmpty(transport, realTime); });
        runUntil(kSettlingMs, [] { return false; });
        sizes.push_back(residentMiB(processID));
        say("round %d: %lld of %d seated, resident %.1f MiB with them, %.1f MiB after they left\n", round,
            static_cast<long long>(seated), connections, busy, sizes.back());
    }
    const double growth = sizes.back() - sizes[std::min<std::size_t>(2, sizes.size() - 1)];
    say("growth after round 2: %.1f MiB (limit %.0f)\n", growth, kGrowthLimitMiB);
    if (growth > kGrowthLimitMiB) {
        say("EXCEEDED: growth\n");
        return false;
    }
    say("ok\n");
    return true;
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
        {"connections", "How many players connect in each round (default: 4000).", "COUNT", "4000"},
        {"rounds", "How many rounds (default: 6).", "COUNT", "6"},
        {"threads", "How many threads the server relays on (default: its own choice).", "COUNT"},
        {"server", "Connect to the server at this address instead of starting one.", "URL"},
        {"server-pid", "The process id of that server, whose resident size is read.", "PID"},
    });
    parser.process(application);
    QStringList serverOptions;
    if (parser.isSet("threads"))
        serverOptions << "--threads" << parser.value("threads");
    const Plan plan{std::clamp(parser.value("connections").toInt(), 1, kMaxConnections),
                    std::clamp(parser.value("rounds").toInt(), 1, kMaxRounds), serverOptions,
                    QUrl(parser.value("server")), parser.value("server-pid").toLongLong()};
    return measure(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
}

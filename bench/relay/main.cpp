// Full rooms on a real server, each player sending one record a second. Fails on loss, disorder or delay.

#include "LoadPlayer.h"
#include "platform/Random.h"
#include "platform/WallClockTicker.h"
#include "service/WebSocketTransport.h"
#include "service/daemon/ManySockets.h"
#include "support/ServerProcess.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <latch>

namespace outland::bench {
namespace {

constexpr int kMaxRooms = 90;
constexpr int kMaxSeconds = 600;
constexpr int kClientThreads = 4;
constexpr int kSeatingMs = 30'000;
constexpr int kDrainingMs = 5000;
constexpr float kLatencyLimitMs = 50;

struct Plan {
    QUrl url;
    int rooms = 0;
    int seconds = 0;

    std::size_t deliveriesPerRoom() const { return std::size_t{kMaxRoomPlayers} * kMaxRoomPlayers * seconds; }
};

/// Plays every `kClientThreads`th room. The threads begin to send together, and hang up together.
void playShare(const Plan& plan, int share, std::latch& seated, std::latch& finished, Tally& tally) {
    Timeline realTime;
    WebSocketTransport transport(plan.url);
    std::deque<LoadPlayer> players;
    for (int room = share; room < plan.rooms; room += kClientThreads) {
        for (int seat = 0; seat < kMaxRoomPlayers; ++seat)
            players.emplace_back(transport, realTime, QString("Room %1").arg(room), tally);
    }

    const WallClockTicker ticker([&](double seconds) { realTime.advance(seconds); }, std::chrono::milliseconds(1), 1,
                                 WallClockTicker::steadyNow());
    const auto runUntil = [&](int patienceMs, const auto& isMet) {
        for (const QDeadlineTimer deadline(patienceMs); !isMet() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    runUntil(kSeatingMs, [&] { return std::ranges::all_of(players, &LoadPlayer::isSeated); });
    tally.unseated = std::ranges::count_if(players, std::not_fn(&LoadPlayer::isSeated));
    seated.arrive_and_wait();
    Random random(share);
    for (LoadPlayer& player : players) {
        const double phase = random.uniform();
        for (int second = 0; second < plan.seconds; ++second)
            realTime.after(second + phase, [&player] { player.sendRecord(); });
    }
    const std::size_t expected = players.size() / kMaxRoomPlayers * plan.deliveriesPerRoom();
    runUntil(plan.seconds * 1000 + kDrainingMs, [&] { return tally.latenciesMs.size() >= expected; });
    finished.arrive_and_wait();
}

double cpuSecondsOf(const QProcess& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) == 0)
        clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

bool report(const Plan& plan, const std::vector<Tally>& tallies, double cpuSeconds) {
    Tally all;
    for (const Tally& tally : tallies) {
        all.latenciesMs.insert(all.latenciesMs.end(), tally.latenciesMs.begin(), tally.latenciesMs.end());
        all.outOfOrder += tally.outOfOrder;
        all.unseated += tally.unseated;
    }
    const std::size_t expected = plan.rooms * plan.deliveriesPerRoom();
    const std::size_t delivered = all.latenciesMs.size();
    std::printf("%d rooms of %d for %d s: %zu of %zu delivered, %lld out of order, %lld players without a seat\n",
                plan.rooms, kMaxRoomPlayers, plan.seconds, delivered, expected, all.outOfOrder, all.unseated);
    if (delivered == 0)
        return false;
    std::ranges::sort(all.latenciesMs);
    const float percentile99 = all.latenciesMs[delivered * 99 / 100];
    std::printf("latency: median %.1f ms, 99th percentile %.1f ms (limit %.0f), worst %.1f ms\n",
                all.latenciesMs[delivered / 2], percentile99, kLatencyLimitMs, all.latenciesMs.back());
    std::printf("server: %.1f µs of CPU a delivery, %.0f%% of a core\n",
                cpuSeconds * 1e6 / static_cast<double>(delivered), cpuSeconds * 100 / plan.seconds);
    return delivered == expected && all.outOfOrder == 0 && percentile99 <= kLatencyLimitMs;
}

bool measure(int rooms, int seconds) {
    const QTemporaryDir folder;
    const test::ServerProcess server(folder.path());
    const Plan plan{server.url, rooms, seconds};
    std::latch seated(kClientThreads + 1);
    std::latch finished(kClientThreads + 1);
    std::vector<Tally> tallies(kClientThreads);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int share = 0; share < kClientThreads; ++share) {
        threads.emplace_back(QThread::create([&, share] { playShare(plan, share, seated, finished, tallies[share]); }));
        threads.back()->start();
    }
    seated.arrive_and_wait();
    const double cpuBefore = cpuSecondsOf(server.process);
    finished.arrive_and_wait();
    const double cpuSeconds = cpuSecondsOf(server.process) - cpuBefore;
    for (const auto& thread : threads)
        thread->wait();
    return report(plan, tallies, cpuSeconds);
}

} // namespace
} // namespace outland::bench

int main(int argc, char** argv) {
    using namespace outland::bench;
    outland::prepareForManySockets();
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"rooms", "How many full rooms (default: 20).", "COUNT", "20"},
                       {"seconds", "For how long they play (default: 10).", "SECONDS", "10"}});
    parser.process(application);
    const int rooms = std::clamp(parser.value("rooms").toInt(), 1, kMaxRooms);
    const int seconds = std::clamp(parser.value("seconds").toInt(), 1, kMaxSeconds);
    return measure(rooms, seconds) ? EXIT_SUCCESS : EXIT_FAILURE;
}

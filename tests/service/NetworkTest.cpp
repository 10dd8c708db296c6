#include "Player.h"
#include "SmtpSink.h"
#include "service/WebSocketTransport.h"
#include "service/server/EmbeddedServer.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <future>

namespace outland::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bool waitUntil(const std::function<bool()>& isMet) {
    const QDeadlineTimer deadline(ServerProcess::kPatienceMs);
    QTimer waker;
    waker.start(10);
    while (!isMet() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return isMet();
}

/// A WebSocket client that keeps to no protocol.
struct Rogue {
    explicit Rogue(const QUrl& url) {
        QSslConfiguration gullible = QSslConfiguration::defaultConfiguration();
        gullible.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setSslConfiguration(gullible);
        socket.open(url);
        EXPECT_TRUE(waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    void join() {
        socket.sendBinaryMessage(Channel::encode({"guest", 1, "Rogue(guest)"}));
        socket.sendBinaryMessage(Channel::encode({"joinRoom", 2, "Camp", roomOn(kNewMapKey).toCbor()}));
    }

    void stopReading() {
        auto* line = socket.findChild<QTcpSocket*>();
        QObject::disconnect(line, &QTcpSocket::readyRead, nullptr, nullptr);
        line->setReadBufferSize(1);
    }

    bool isDropped() {
        return waitUntil([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    QWebSocket socket;
};

/// Players on real sockets. Their own time all but stands still, so a loaded machine causes no time-out.
class NetworkTest : public testing::Test {
protected:
    Player& visitor(const QUrl& url) {
        return players.emplace_back(transports.emplace_back(url, trusted_), realTime, waitInRealTime);
    }

    Player& member(const QUrl& url, const QString& name) {
        Player& player = visitor(url);
        EXPECT_SUCCESS(player.guest(name));
        EXPECT_SUCCESS(player.open());
        return player;
    }

    ServerSettings settings() const { return {.dataFolder = folder.path(), .rules = {.hashCost = kCheapHash}}; }

    /// Makes a self-signed certificate, and returns the server's options for it.
    QStringList certify(const QString& address) {
        const QString key = folder.filePath("key.pem");
        const QString request = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
                                "-addext subjectAltName=IP:" +
                                address;
        QProcess openssl;
        openssl.start("openssl", request.split(' ') + QStringList{"-keyout", key, "-out", certificate()});
        EXPECT_TRUE(openssl.waitForFinished(ServerProcess::kPatienceMs) && openssl.exitCode() == 0);
        return {"--cert", certificate(), "--key", key};
    }

    void trustCertificate() { trusted_ = QSslCertificate::fromPath(certificate()); }

    QTemporaryDir folder;
    Timeline realTime;
    WaitUntil waitInRealTime = [this](const auto& isMet) {
        return waitUntil([&] {
            realTime.advance(1e-5);
            return isMet();
        });
    };
    std::deque<WebSocketTransport> transports;
    std::deque<Player> players;

private:
    QString certificate() const { return folder.filePath("certificate.pem"); }

    QList<QSslCertificate> trusted_;
};

TEST_F(NetworkTest, TheServerRelaysTheLongestMessageAndStopsCleanlyOnSigterm) {
    ServerProcess server(folder.path());
    Player &ann = member(server.url, "Ann"), &bob = member(server.url, "Bob");
    const QByteArray voice = QByteArray(kMaxPayloadBytes - 1, 'v') + '!';
    bob.room->sendGameData(voice);
    EXPECT_TRUE(ann.hears("data 2 vvvvvvvv") && bob.hears("data 2 vvvvvvvv"));
    EXPECT_TRUE(ann.lastGameData == voice);

    bob.heard.clear();
    server.process.terminate();
    EXPECT_TRUE(ann.hears("disconnected") && bob.hears("disconnected"));
    EXPECT_THAT(bob.heard, ElementsAre("disconnected"));
    EXPECT_TRUE(waitUntil([&] { return server.process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(std::pair(server.process.exitStatus(), server.process.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_FAILURE(ann.rooms(), Unavailable);
}

TEST_F(NetworkTest, AServerThatCannotStartSaysWhy) {
    const ServerProcess running(folder.path());
    const QString formerKey = folder.filePath("former.pem");
    QFile::rename(certify("127.0.0.1").last(), formerKey);
    const std::pair<QStringList, const char*> cases[] = {
        {{"--listen", running.url.authority()}, "Cannot listen"},
        {{"--listen", "8184"}, "--listen takes"},
        {{"--cert", "none.pem", "--key", "none.pem"}, "No certificate"},
        {certify("127.0.0.1").first(3) << formerKey, "fits the certificate"},
        {{"--smtp-url", "smtp://me:word@example.org", "--mail-from", "a@example.org"}, "OUTLAND_SMTP_PASSWORD"},
        {{"--smtp-url", "http://example.org", "--mail-from", "a@example.org"}, "Mail needs"},
        {{"--data-dir", "/dev/null/data"}, "Cannot open"},
        {{"--threads", "0"}, "--threads takes"},
    };
    for (const auto& [options, complaint] : cases) {
        ServerProcess server(folder.path(), options);
        server.process.waitForFinished();
        EXPECT_EQ(server.process.exitCode(), 1);
        EXPECT_THAT(server.process.readAllStandardError().toStdString(), HasSubstr(complaint));
    }
}

TEST_F(NetworkTest, APasswordNeedsAVerifiedCertificate) {
    const ServerProcess server(folder.path(), certify("127.0.0.1"));
    ASSERT_EQ(server.url.scheme(), "wss");
    EXPECT_FAILURE(visitor(server.url).signUp("Ann"), Insecure);
    trustCertificate();
    EXPECT_SUCCESS(visitor(server.url).signUp("Ann"));

    const ServerProcess stranger(folder.path(), certify("127.0.0.1"));
    EXPECT_FAILURE(visitor(stranger.url).logIn("Ann", "secret"), Insecure);

    const ServerProcess impostor(folder.path(), certify("192.0.2.1"));
    trustCertificate();
    EXPECT_FAILURE(visitor(impostor.url).logIn("Ann", "secret"), Insecure);
}

TEST_F(NetworkTest, TheClientSendsNoPasswordInTheClearOffThisMachine) {
    for (const char* url : {"ws://127.0.0.1:1", "ws://[::1]:1", "ws://localhost:1", "wss://example.org"})
        EXPECT_TRUE(WebSocketTransport(QUrl(url)).isConfidential()) << url;
    for (const char* url : {"ws://192.0.2.1:1", "ws://localhost.example.org", "ws://127.0.0.1@example.org"})
        EXPECT_FALSE(WebSocketTransport(QUrl(url)).isConfidential()) << url;

    // The wildcard address leads to this machine, whose server would take the password, but it is no loopback address.
    const EmbeddedServer server(settings());
    QUrl url = *server.url();
    url.setHost("0.0.0.0");
    Player& player = visitor(url);
    EXPECT_FAILURE(player.signUp("Ann"), Insecure);
    EXPECT_FAILURE(player.logIn("Ann", "secret"), Insecure);
    EXPECT_FAILURE(visitor(*server.url()).logIn("Ann", "secret"), WrongCredentials);
}

TEST_F(NetworkTest, RecoverySucceedsOnlyWhenAMailServerTookTheLetter) {
    const EmbeddedServer withoutMail(settings());
    EXPECT_SUCCESS(visitor(*withoutMail.url()).signUp("Ann", "secret", "ann@example.org"));
    EXPECT_FAILURE(visitor(*withoutMail.url()).recover("Ann"), RecoveryFailed);

    SmtpSink sink;
    const ServerProcess server(folder.path(), {"--smtp-url", sink.url(), "--mail-from", "game@example.org"});
    Player& ann = visitor(server.url);
    sink.refusesRecipients = true;
    EXPECT_FAILURE(ann.recover("Ann"), RecoveryFailed);
    sink.refusesRecipients = false;
    EXPECT_SUCCESS(ann.recover("Ann"));
    EXPECT_THAT(sink.transcript.toStdString(), HasSubstr("RCPT TO:<ann@example.org>\r\nDATA"));
    EXPECT_SUCCESS(ann.logIn("Ann", QRegularExpression("Password: (\\w+)").match(sink.transcript).captured(1)));
}

TEST_F(NetworkTest, WhatWasAcknowledgedSurvivesAKillDuringWrites) {
    int acknowledged = 0;
    for (int round = 0; round < 4; ++round) {
        ServerProcess server(folder.path());
        Player& ann = visitor(server.url);
        ASSERT_TRUE(round == 0 ? ann.signUp("Ann") : ann.logIn("Ann", "secret"));
        const int stored = ann.object()->kickCount.value_or(0);
        EXPECT_GE(stored, acknowledged);

        // Each answer sets off another write, so that several are under way when the server dies.
        int lastSent = stored;
        int underWay = 0;
        const std::function<void()> write = [&] {
            ++underWay;
            const int count = ++lastSent;
            ann.client.savePlayerObject({.kickCount = count}, &ann, [&, count](const auto& saved) {
                --underWay;
                if (!saved)
                    return;
                acknowledged = count;
                if (count == stored + 50)
                    server.process.kill();
                write();
            });
        };
        for (int writer = 0; writer < 8; ++writer)
            write();
        EXPECT_TRUE(waitInRealTime([&] { return underWay == 0; }));
        EXPECT_GE(acknowledged, stored + 50);
    }
}

TEST_F(NetworkTest, TwoGamesMayShareOneDataFolder) {
    const QString seedPath = folder.filePath("seed.sqlite");
    EXPECT_SUCCESS(MapStore(**Database::open(seedPath)).put(mapHeader("Stanley Park", "original", ""), {}));
    ServerSettings seeded = settings();
    seeded.originalsPath = seedPath;
    auto starting = std::async(std::launch::async, [&] { return std::make_unique<EmbeddedServer>(seeded); });
    const EmbeddedServer first(seeded);
    const auto second = starting.get();

    Player &ann = visitor(*first.url()), &bob = visitor(*second->url());
    EXPECT_SUCCESS(ann.signUp("Ann"));
    EXPECT_FAILURE(bob.signUp("Ann"), TakenOrInvalid);
    EXPECT_SUCCESS(bob.signUp("Bob"));
    int savedCount = 0;
    for (int count = 1; count <= 100; ++count) {
        for (Player* player : {&ann, &bob})
            player->client.savePlayerObject({.kickCount = count}, player, [&](auto saved) { savedCount += !!saved; });
    }
    EXPECT_EQ(bob.object()->kickCount, 100);
    EXPECT_THAT(ann.list(MapIndex::ByStateMap, "original"), ElementsAre("Stanley Park"));
    EXPECT_EQ(savedCount, 200);
}

TEST_F(NetworkTest, GarbageCostsOnlyItsSenderTheConnection) {
    const EmbeddedServer server(settings());
    const QUrl url = *server.url();
    Player& ann = member(url, "Ann");

    QTcpSocket stranger;
    stranger.connectToHost(url.host(), static_cast<quint16>(url.port()));
    stranger.write(QByteArray(1000, '\xfe') + "\r\n\r\n");

    const QByteArray garbage[] = {
        "not CBOR",
        QByteArray::fromHex("80"),
        QByteArray::fromHex("9b7fffffffffffffff"),
        QByteArray::fromHex("826161") + QByteArray(1000, '\x81') + '\x01',
        QByteArray::fromHex("8261615a7fffffff"),
        QByteArray::fromHex("8162fffe"),
        Channel::encode({"gameData", QByteArray(kMaxMessageBytes, 'x')}),
    };
    for (const QByteArray& bytes : garbage) {
        Rogue rogue(url);
        rogue.join();
        rogue.socket.sendBinaryMessage(bytes);
        EXPECT_TRUE(rogue.isDropped()) << bytes.left(16).toHex().toStdString();
    }
    Rogue texter(url);
    texter.socket.sendTextMessage("hello");
    EXPECT_TRUE(texter.isDropped());

    ann.room->sendChatMessage("still here");
    EXPECT_TRUE(ann.hears("chat 1 still here"));
    EXPECT_EQ(ann.rooms()->first().onlineUsers, 1);
}

// The rooms relay on threads of their own, and a member's socket moves to its room's thread as it takes its seat: what
// it says at once, before and after the move, comes through in order.
TEST_F(NetworkTest, AMembersWordsFollowItToEachRoomsThread) {
    const ServerProcess server(folder.path(), {"--threads", "3"});
    Player& ann = member(server.url, "Ann");
    Player& bob = visitor(server.url);
    EXPECT_SUCCESS(bob.guest("Bob"));
    RoomData other = roomOn(kNewMapKey);
    other.name = "Other";
    EXPECT_SUCCESS(bob.open(other));

    Rogue rogue(server.url);
    rogue.join();
    for (const char* words : {"one", "two"})
        rogue.socket.sendBinaryMessage(Channel::encode({"ChatMessage", words}));
    rogue.socket.sendBinaryMessage(Channel::encode({"createJoinRoom", 3, "Other", other.toCbor(), kRoomType}));
    rogue.socket.sendBinaryMessage(Channel::encode({"ChatMessage", "three"}));
    EXPECT_TRUE(ann.hears("left 2") && bob.hears("chat 2 three"));
    EXPECT_THAT(ann.heard, ElementsAre("init 1 1=Ann(guest)", "join 1=Ann(guest) ic= $50 /10",
                                       "join 2=Rogue(guest) ic=1 $50 /10", "chat 2 one", "chat 2 two", "left 2"));
    EXPECT_THAT(bob.heard, ElementsAre("init 1 1=Bob(guest)", "join 1=Bob(guest) ic= $50 /10",
                                       "join 2=Rogue(guest) ic=1 $50 /10", "chat 2 three"));
}

TEST_F(NetworkTest, AFloodEndsWithTheFlooderAlone) {
    const EmbeddedServer server(settings());
    Player& ann = member(*server.url(), "Ann");
    Player& flooder = member(*server.url(), "Flooder");
    for (int sent = 0; sent < 24; ++sent)
        flooder.room->sendGameData(QByteArray(1 << 20, 'f'));
    EXPECT_TRUE(flooder.hears("disconnected") && ann.hears("left 2"));
    EXPECT_TRUE(ann.room->isConnected());
}

/// The resident size of a process, in MiB.
double residentMiB(qint64 processID) {
    QFile status(QString("/proc/%1/status").arg(processID));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = status.readAll();
    const qsizetype start = text.indexOf("VmRSS:");
    return text.mid(start + 6, text.indexOf('\n', start) - start - 6).trimmed().split(' ').value(0).toDouble() / 1024;
}

// A server runs for months, and crowds come and go. What a crowd held must go back to the system once it has left,
// or the server keeps the peak of every thread that ever relayed one.
TEST_F(NetworkTest, TheServerGivesBackTheMemoryOfPlayersWhoLeft) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer's allocator holds on to what was freed, to catch its later use.";
#endif
    constexpr int kCrowd = 600;
    const ServerProcess server(folder.path(), {"--threads", "4"});
    const qint64 processID = server.process.processId();
    const double idle = residentMiB(processID);
    for (int index = 0; index < kCrowd; ++index) {
        RoomData data = roomOn(kNewMapKey, kMaxRoomPlayers);
        data.name = QString("Camp %1").arg(index / kMaxRoomPlayers);
        Player& player = visitor(server.url);
        ASSERT_EQ(failureOf(player.guest("Crowd")), std::nullopt);
        ASSERT_EQ(failureOf(player.open(data)), std::nullopt);
        player.room->sendGameData(QByteArray(1000, 'c'));
    }
    const double crowded = residentMiB(processID);
    players.clear();
    // Not all of it: the threads keep what they took for themselves when they first relayed.
    EXPECT_TRUE(waitUntil([&] { return residentMiB(processID) - idle < (crowded - idle) * 2 / 3; }))
        << "idle " << idle << " MiB, crowded " << crowded << " MiB, after leaving " << residentMiB(processID) << " MiB";
}

class StallTest : public NetworkTest, public testing::WithParamInterface<bool> {};

TEST_P(StallTest, AMemberThatStopsReadingIsDroppedAndHoldsNobodyUp) {
    const bool usesTls = GetParam();
    const ServerProcess server(folder.path(), usesTls ? certify("127.0.0.1") : QStringList());
    trustCertificate();
    Player& ann = member(server.url, "Ann");
    Rogue sleeper(server.url);
    sleeper.join();
    ASSERT_TRUE(ann.hears("join 2=Rogue(guest) ic=1 $50 /10"));
    sleeper.stopReading();

    // Talkers take turns, each well within its own allowance.
    for (int turn = 0; turn < 20 && !ann.heard.contains("left 2"); ++turn) {
        Player& talker = member(server.url, "Talker");
        talker.room->sendGameData(QByteArray(kMaxPayloadBytes, 'v'));
        ASSERT_TRUE(ann.hears(QString("data %1 vvvvvvvv").arg(turn + 3)));
        players.pop_back();
    }
    EXPECT_THAT(ann.heard, testing::Contains("left 2"));
}

INSTANTIATE_TEST_SUITE_P(, StallTest, testing::Bool(), [](const auto& info) { return info.param ? "Tls" : "Plain"; });

} // namespace
} // namespace outland::test

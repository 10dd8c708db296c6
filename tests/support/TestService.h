#pragma once

#include "platform/Clock.h"
#include "platform/Executor.h"
#include "service/server/Database.h"
#include "service/server/Mailer.h"
#include "service/server/Server.h"
#include "support/MemoryLink.h"

namespace outland::test {

/// The least that Argon2id accepts.
inline constexpr HashCost kCheapHash{.passes = 1, .memoryBytes = 8192};

/// Does each job a moment later, as a thread would.
class DelayedExecutor : public Executor {
public:
    explicit DelayedExecutor(Timeline& timeline) : schedule_(timeline) {}

    bool run(std::function<void()> work, std::function<void()> done) override {
        schedule_.after(0.01, [work, done] {
            work();
            done();
        });
        return true;
    }

private:
    Schedule schedule_;
};

/// Notes what is mailed.
class FakeMailer : public Mailer {
public:
    void send(const Mail& mail, std::function<void(bool)> done) override {
        sent.push_back(mail);
        done(true);
    }

    std::vector<Mail> sent;
};

/// The real server, on a database in memory and in virtual time: it and its network move when `clock` is advanced.
/// It must outlive its clients.
struct TestService {
    explicit TestService(ServerRules rules = {})
        : server(withCheapHash(rules), *database, clock, hasher, &mailer, {&lane}) {}

    static ServerRules withCheapHash(ServerRules rules) {
        rules.hashCost = kCheapHash;
        return rules;
    }

    Clock clock{QDateTime(QDate(2024, 7, 1), QTime(12, 0))};
    std::unique_ptr<Database> database = std::move(*Database::open(Database::kInMemory));
    MapStore maps{*database};
    AccountStore accounts{*database};
    DelayedExecutor hasher{clock.realTime()};
    FakeMailer mailer;
    Mailbox anchor;
    RelayLane lane{anchor, clock.realTime()}; ///< Where every room relays.
    Server server;
};

/// One client's way to a `TestService`.
class MemoryTransport : public Transport {
public:
    explicit MemoryTransport(TestService& service) : service_(service) {}

    std::unique_ptr<Link> open() override {
        auto [clientEnd, serverEnd] = MemoryLink::connected(service_.clock.realTime(), quality_, carried_);
        link_ = clientEnd.get();
        if (isReachable)
            service_.server.accept(std::move(serverEnd), peer);
        return std::move(clientEnd);
    }

    bool isConfidential() const override { return true; }

    LineQuality& line() { return *quality_; }

    /// The bytes sent to the service and back on every connection so far.
    qint64 bytesCarried() const { return *carried_; }

    void cut() {
        if (link_)
            link_->cut();
    }

    Peer peer{QStringLiteral("127.0.0.1"), true};
    bool isReachable = true;

private:
    TestService& service_;
    std::shared_ptr<LineQuality> quality_ = std::make_shared<LineQuality>();
    std::shared_ptr<qint64> carried_ = std::make_shared<qint64>(0);
    QPointer<MemoryLink> link_;
};

} // namespace outland::test

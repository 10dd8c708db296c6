#pragma once

#include "service/Channel.h"
#include "service/ServiceClient.h"
#include "support/Printers.h"
#include "support/TestService.h"

#include <gmock/gmock.h>

namespace outland::test {

/// Lets time pass until a condition holds; false if it never does.
using WaitUntil = std::function<bool(const std::function<bool()>&)>;

template <typename T>
std::optional<ErrorCode> failureOf(const ServiceResult<T>& result) {
    return result ? std::nullopt : std::optional(result.error().code);
}

#define EXPECT_SUCCESS(request) EXPECT_EQ(failureOf(request), std::nullopt)
#define EXPECT_FAILURE(request, code) EXPECT_EQ(failureOf(request), ErrorCode::code)

inline RoomData roomOn(const QString& map, int maxPlayers = 10) {
    return {"Camp", map, 50, maxPlayers, 200, 100, 0.716};
}

inline QCborMap mapHeader(const QString& name, const QString& state, const QString& author, int thumbnailBytes = 8) {
    return {{"mapName", name}, {"state", state}, {"playerName", author}, {"baThumb", QByteArray(thumbnailBytes, 'j')}};
}

inline QCborMap mapSection(int iGrid, int jGrid, const QByteArray& cells = "cells") {
    return {{"iGrid", iGrid}, {"jGrid", jGrid}, {"ba", cells}};
}

/// A client whose requests wait for their answers, and who notes what the room says.
class Player : public QObject {
public:
    Player(Transport& transport, Timeline& realTime, WaitUntil waitUntil)
        : client(transport, realTime), waitUntil_(std::move(waitUntil)) {}

    ServiceResult<> guest(const QString& name) { return ask<Done>(&ServiceClient::connectAsGuest, name + "(guest)"); }
    ServiceResult<> logIn(const QString& name, const QString& password) {
        return ask<Done>(&ServiceClient::logIn, name, password);
    }
    ServiceResult<> signUp(const QString& name, const QString& password = "secret", const QString& email = {}) {
        return ask<Done>(&ServiceClient::registerAccount, Registration{name, password, email});
    }
    ServiceResult<> recover(const QString& name) { return ask<Done>(&ServiceClient::recoverPassword, name); }
    ServiceResult<PlayerObject> object() { return ask<PlayerObject>(&ServiceClient::loadPlayerObject); }
    ServiceResult<> save(const PlayerObject& object) { return ask<Done>(&ServiceClient::savePlayerObject, object); }
    ServiceResult<QList<RoomInfo>> rooms(int limit = 50) {
        return ask<QList<RoomInfo>>(&ServiceClient::listRooms, limit);
    }
    ServiceResult<std::optional<QCborMap>> load(const QString& key) {
        return ask<std::optional<QCborMap>>(&ServiceClient::loadMapDocument, key);
    }
    ServiceResult<> remove(const QString& name) {
        return ask<Done>(&ServiceClient::deleteMapRange, MapIndex::ByMapID, name);
    }

    /// The name of each header in a range, and "section" for anything else.
    QStringList list(MapIndex index, const QString& value, int limit = 1000) {
        QStringList names;
        const auto documents = ask<QList<QCborMap>>(&ServiceClient::loadMapRange, index, value, limit);
        for (const QCborMap& document : *documents)
            names << document.value("mapName").toString("section");
        return names;
    }

    ServiceResult<> open(const RoomData& data = roomOn(kNewMapKey)) {
        return sit(&ServiceClient::createJoinRoom, data);
    }
    ServiceResult<> join(const RoomData& data = roomOn(kNewMapKey)) { return sit(&ServiceClient::joinRoom, data); }

    bool hears(const QString& line) {
        return waitUntil_([&] { return heard.contains(line); });
    }
    QStringList takeHeard() { return std::exchange(heard, {}); }

    template <typename T, typename Request, typename... Arguments>
    ServiceResult<T> ask(Request request, const Arguments&... arguments) {
        std::optional<ServiceResult<T>> answer;
        const QObject context;
        (client.*request)(arguments..., &context, [&](ServiceResult<T> result) {
            EXPECT_FALSE(answer) << "answered twice";
            if constexpr (std::is_same_v<T, ServiceClient::Seat>) {
                if (result)
                    listenTo(**result);
            }
            answer = std::move(result);
        });
        EXPECT_FALSE(answer) << "answered within the request";
        EXPECT_TRUE(waitUntil_([&] { return answer.has_value(); }));
        return std::move(answer).value();
    }

    ServiceClient client;
    ServiceClient::Seat room;
    QStringList heard;
    QByteArray lastGameData;

private:
    ServiceResult<> sit(auto request, const RoomData& data) {
        auto seat = ask<ServiceClient::Seat>(request, data.name, data);
        if (!seat)
            return seat.error();
        room = std::move(*seat);
        return Done{};
    }

    void listenTo(const RoomConnection& seat) {
        const auto noting = [this](const char* what) {
            return [this, what](const QString& argument) { heard << what + argument; };
        };
        connect(&seat, &RoomConnection::chatInit, this, [this](const QString& me, const QList<RoomMember>& members) {
            heard << "init " + me;
            for (const RoomMember& member : members)
                heard.last() += " " + member.userID + "=" + member.name;
        });
        connect(&seat, &RoomConnection::chatJoin, this, [this](const ChatJoin& join) {
            heard << QString("join %1=%2 ic=%3 $%4 /%5")
                         .arg(join.userID, join.name, join.gameMasterID, join.maxUnits, join.maxPlayers);
        });
        connect(&seat, &RoomConnection::gameData, this, [this](const QString& sender, const QByteArray& bytes) {
            heard << "data " + sender + " " + QString::fromLatin1(bytes.left(8));
            lastGameData = bytes;
        });
        connect(&seat, &RoomConnection::chatMessage, this,
                [this](const QString& sender, const QString& text) { heard << "chat " + sender + " " + text; });
        connect(&seat, &RoomConnection::chatGlobalMessage, this,
                [this](const QString& sender, const QString& text) { heard << "global " + sender + " " + text; });
        connect(&seat, &RoomConnection::chatLeft, this, noting("left "));
        connect(&seat, &RoomConnection::gameMasterID, this, noting("ic "));
        connect(&seat, &RoomConnection::resetGame, this, noting("reset "));
        connect(&seat, &RoomConnection::disconnected, this, [this] { heard << "disconnected"; });
    }

    WaitUntil waitUntil_;
};

/// Players of a server in memory.
class InMemory : public testing::Test {
protected:
    explicit InMemory(const ServerRules& rules = {}) : service(rules) {}

    Player& visitor() {
        return players.emplace_back(transports.emplace_back(service), service.clock.realTime(), [this](auto isMet) {
            for (int step = 0; step < 1200 && !isMet(); ++step)
                pass(0.1);
            return isMet();
        });
    }

    Player& guest(const QString& name) {
        Player& player = visitor();
        EXPECT_SUCCESS(player.guest(name));
        return player;
    }

    Player& account(const QString& name, const QString& email = {}) {
        Player& player = visitor();
        EXPECT_SUCCESS(player.signUp(name, "secret", email));
        return player;
    }

    /// A guest in the usual room, at a moment when nobody has heard anything yet.
    Player& member(const QString& name) {
        Player& player = guest(name);
        EXPECT_SUCCESS(player.open());
        pass(0.1);
        for (Player& other : players)
            other.heard.clear();
        return player;
    }

    void pass(double seconds) { service.clock.advance(seconds); }

    TestService service;
    std::deque<MemoryTransport> transports;
    std::deque<Player> players;
};

} // namespace outland::test

#include "fuzz/FuzzTarget.h"
#include "service/ServiceClient.h"
#include "support/TestService.h"

// An input is what a stranger sends: messages, each behind one byte that gives its length.

namespace outland::fuzz {
namespace {

const RoomData kRoom{"Camp", "Park", 50, 4, 100, 100, 0.716};

QByteArray script(std::initializer_list<QCborArray> messages) {
    QByteArray input;
    for (const QCborArray& message : messages) {
        const QByteArray bytes = Channel::encode(message);
        input += static_cast<char>(bytes.size()) + bytes;
    }
    return input;
}

} // namespace

std::vector<QByteArray> corpus() {
    const QCborArray guest{"guest", 1, "Bob(guest)"};
    return {
        script({{"register", 1, "Bob", "word", "b@c.d", true},
                {"savePlayer", 2, PlayerObject{.userType = UserType::ADMIN, .kickArray = QStringList{"a"}}.toCbor()},
                {"loadPlayer", 3},
                {"recover", 4, "b@c.d"},
                {"logIn", 5, "Bob", "word"}}),
        script({guest,
                {"load", 2, "maps", "Park"},
                {"loadRange", 3, "maps", "ByStateMap", "original", 5, ""},
                {"deleteRange", 4, "maps", "ByMapID", "Park"},
                {"listRooms", 5, kRoomType, 5},
                {"listRooms", 1e31, kRoomType, 1e31}}),
        script({guest,
                {"createJoinRoom", 2, "Camp", kRoom.toCbor(), kRoomType},
                {"gameData", QByteArray("data")},
                {"ChatMessage", "hi"},
                {"GameMasterID", "2"},
                {"resetGame", "2"},
                {"leaveRoom", 2}}),
    };
}

void run(const QByteArray& input) {
    test::TestService service({.zombieSeed = 1});
    service.maps.put({{"mapName", "Park"}, {"state", "original"}, {"playerName", "Bob"}}, {});

    test::MemoryTransport transport(service);
    ServiceClient witness(transport, service.clock.realTime());
    ServiceClient::Seat seat;
    witness.connectAsGuest("Ann(guest)", nullptr, {});
    witness.createJoinRoom("Camp", kRoom, &witness, [&](auto joined) { seat = std::move(*joined); });
    service.clock.advance(0.1);

    const auto stranger = transport.open();
    for (qsizetype offset = 0; offset < input.size();) {
        const int length = static_cast<quint8>(input[offset]);
        stranger->send(input.mid(offset + 1, length));
        offset += 1 + length;
        service.clock.advance(0.03);
    }
    service.clock.advance(0.1);

    check(seat->isConnected() && service.maps.load("Park")->has_value());
    const auto object = service.accounts.playerObject("bob");
    check(!object || object->userType.value_or(UserType::PLAYER) == UserType::PLAYER);
}

} // namespace outland::fuzz

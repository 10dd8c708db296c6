/*
 * Replays an input as messages from up to four connections to a test service while a witness
 * client holds a room, then checks that the witness and its room are what is left. script() builds
 * corpus inputs in the same framing that run() takes apart. Time moves only when run() advances
 * the service's clock, so every exchange is followed by a wait.
 */
#include "fuzz/FuzzTarget.h"
#include "service/ServiceClient.h"
#include "support/TestService.h"

// An input is what some strangers send: messages, each behind one byte that says who sends it and one that gives its
// length. For an empty message the stranger hangs up, and calls again.

namespace outland::fuzz {
namespace {

const RoomData kRoom{"Camp", "Park", 50, 4, 100, 100, 0.716};

constexpr std::size_t kStrangers = 4;

// The length goes into a single byte, so an encoded message must stay within 255 bytes for run()
// to find the next one.
QByteArray script(std::initializer_list<QCborArray> messages, char stranger = 0) {
    QByteArray input;
    for (const QCborArray& message : messages) {
        const QByteArray bytes = message.isEmpty() ? QByteArray() : Channel::encode(message);
        input.append(stranger).append(static_cast<char>(bytes.size())).append(bytes);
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
        script({guest, {"createJoinRoom", 2, "Den", kRoom.toCbor(), kRoomType}}, 0) +
            script({{"register", 1, "Eve", "word", "", false}, {"joinRoom", 2, "Den", kRoom.toCbor()}}, 1) +
            script({{"logIn", 1, "Eve", "word"}}, 2) + script({QCborArray()}, 0) + script({{"GameMasterID", "2"}}, 1),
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

    std::array<std::unique_ptr<Link>, kStrangers> strangers;
    // A frame needs both its sender and its length, so a single byte left at the end is ignored.
    for (qsizetype offset = 0; offset + 1 < input.size();) {
        // The byte does double duty: its remainder by four picks the sender and its top bit
        // shortens the wait afterwards, so 0x81 is sender 1 with 1 ms instead of 30.
        const auto who = static_cast<quint8>(input[offset]);
        const int length = static_cast<quint8>(input[offset + 1]);
        std::unique_ptr<Link>& stranger = strangers[who % kStrangers];
        // The assignment opens the new link before it destroys the one that was in the slot.
        if (!stranger || length == 0)
            stranger = transport.open();
        // mid() returns what there is when the input ends early, so a message cut short is still
        // sent; the offset then passes the end and the loop stops.
        if (length > 0)
            stranger->send(input.mid(offset + 2, length));
        offset += 2 + length;
        // Some messages follow the last before it has been answered.
        service.clock.advance(who < 0x80 ? 0.03 : 0.001);
    }
    // Time passes once with the links still open and once after they are gone, so the checks see
    // the service after both.
    service.clock.advance(0.1);
    strangers = {};
    service.clock.advance(0.1);

    // The strangers have left no seat taken and no room open.
    QList<RoomInfo> rooms;
    witness.listRooms(2, &witness, [&](auto listed) { rooms = *listed; });
    service.clock.advance(0.1);
    check(rooms.size() == 1 && rooms.front().onlineUsers == 1);
    check(seat->isConnected() && service.maps.load("Park")->has_value());
    const auto object = service.accounts.playerObject("bob");
    // The corpus has Bob save himself as an administrator; the stored type must stay unset or a
    // plain player. Inputs that never register him leave no object to check.
    check(!object || object->userType.value_or(UserType::PLAYER) == UserType::PLAYER);
}

} // namespace outland::fuzz

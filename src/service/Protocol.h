#pragma once

#include "service/ServiceResult.h"

#include <QString>

// The names and limits that client and server agree on; docs/protocol.md describes each message.

namespace outland {

inline constexpr qsizetype kMaxMessageBytes = 4 << 20;

/// The most that game data, a chat line or a document may take up. The rest of a message is left for its envelope.
inline constexpr qsizetype kMaxPayloadBytes = kMaxMessageBytes - 1024;

inline constexpr int kMaxRoomPlayers = 45;

/// The sender of what the room says by itself. Members count from 1.
inline const QString kRoomSenderID = QStringLiteral("0");

inline const QString kRoomType = QStringLiteral("QuellcrestVorsaRoomType");
inline const QString kGuestSuffix = QStringLiteral("(guest)");

/// A room's `map` when it plays no stored map: one just generated, or one to be imported from GIS text.
inline const QString kNewMapKey = QStringLiteral("NewMap");
inline const QString kImportMapKey = QStringLiteral("ArcGIS");

/// The values of a map header's `state`.
inline const QString kOriginalState = QStringLiteral("original");
inline const QString kPublicState = QStringLiteral("public");
inline const QString kPrivateState = QStringLiteral("private");

/// The indexes of the table "maps", over the properties `mapName`, `state`, `playerName` and `mapID`.
enum class MapIndex { ByMapName, ByStateMap, ByPlayerMap, ByMapID };

inline constexpr const char* kMapIndexNames[] = {"ByMapName", "ByStateMap", "ByPlayerMap", "ByMapID"};

/// The ASCII letters and digits of a name: a player's user id, or a map's key.
QString lettersAndDigits(const QString& name);

/// The refusal, by either side, of a password on a connection that others can read.
ServiceError insecurePasswordError();

namespace message {

inline constexpr QLatin1String kPing{"ping"};
inline constexpr QLatin1String kPong{"pong"};
inline constexpr QLatin1String kReply{"reply"};
inline constexpr QLatin1String kError{"error"};

inline constexpr QLatin1String kLogIn{"logIn"};
inline constexpr QLatin1String kGuest{"guest"};
inline constexpr QLatin1String kRegister{"register"};
inline constexpr QLatin1String kRecover{"recover"};
inline constexpr QLatin1String kLoadPlayer{"loadPlayer"};
inline constexpr QLatin1String kSavePlayer{"savePlayer"};
inline constexpr QLatin1String kLoad{"load"};
inline constexpr QLatin1String kLoadRange{"loadRange"};
inline constexpr QLatin1String kDeleteRange{"deleteRange"};
inline constexpr QLatin1String kListRooms{"listRooms"};
inline constexpr QLatin1String kCreateJoinRoom{"createJoinRoom"};
inline constexpr QLatin1String kJoinRoom{"joinRoom"};
inline constexpr QLatin1String kLeaveRoom{"leaveRoom"};

inline constexpr QLatin1String kGameData{"gameData"};
inline constexpr QLatin1String kChatMessage{"ChatMessage"};
inline constexpr QLatin1String kChatGlobalMessage{"ChatGlobalMessage"};
inline constexpr QLatin1String kGameMasterID{"GameMasterID"};
inline constexpr QLatin1String kResetGame{"resetGame"};
inline constexpr QLatin1String kChatInit{"ChatInit"};
inline constexpr QLatin1String kChatJoin{"ChatJoin"};
inline constexpr QLatin1String kChatLeft{"ChatLeft"};
inline constexpr QLatin1String kLoadMap{"loadMap"};
inline constexpr QLatin1String kBlit{"blit"};
inline constexpr QLatin1String kAllBlits{"allBlits"};

inline constexpr QLatin1String kMapsTable{"maps"};

} // namespace message
} // namespace outland

#include "service/VoteRecord.h"

#include "platform/Amf3Reader.h"
#include "platform/Zlib.h"
#include "service/GameDataDictionary.h"

namespace outland {
namespace {

constexpr qsizetype kMaxVoteInflatedBytes = 16 << 10;
constexpr std::size_t kMaxVoteValues = 64;

// As the game reads every name of a record.
constexpr qsizetype kMaxTextLength = 1024;

// A vote begins as the game writes every record: an anonymous dynamic object whose first field is its `action`, a
// small integer. Anything else is no vote, so a look at its first bytes passes over the rest of the room's records.
constexpr char kVoteStart[] = "\x0A\x0B\x01\x0D"
                              "action\x04";
constexpr qsizetype kVoteStartLength = sizeof kVoteStart - 1;

bool mayBeVote(QByteArrayView payload) {
    const auto start = zlibPeek(payload, kVoteStartLength + 1, gameDataDictionary());
    if (!start || start->size() != kVoteStartLength + 1 || !start->startsWith(kVoteStart))
        return false;
    switch (static_cast<VoteAction>(start->back())) {
    case VoteAction::AskReset:
    case VoteAction::YesReset:
    case VoteAction::NoReset:
    case VoteAction::AskKick:
    case VoteAction::YesKick:
    case VoteAction::NoKick:
        return true;
    }
    return false;
}

bool readText(const Value& record, std::string_view key, QString& text) {
    const QString* found = record[key].text();
    if (!found || found->size() > kMaxTextLength)
        return false;
    text = *found;
    return true;
}

} // namespace

std::optional<VoteRecord> readVoteRecord(QByteArrayView payload) {
    if (payload.size() > kMaxVoteRecordBytes || !mayBeVote(payload))
        return std::nullopt;
    const auto bytes = zlibUncompress(payload, kMaxVoteInflatedBytes, gameDataDictionary());
    const auto value = bytes ? readAmf3(*bytes, kMaxVoteValues) : std::nullopt;
    if (!value || !value->record())
        return std::nullopt;

    VoteRecord vote{};
    bool isRead = false;
    switch (vote.action = static_cast<VoteAction>((*value)["action"].integer().value_or(-1))) {
    case VoteAction::AskReset:
        isRead = readText(*value, "playerName", vote.playerName);
        break;
    case VoteAction::YesReset:
    case VoteAction::NoReset:
        isRead = readText(*value, "requestedBy", vote.requestedBy);
        break;
    case VoteAction::AskKick:
        isRead =
            readText(*value, "kickPlayerName", vote.kickPlayerName) && readText(*value, "playerName", vote.playerName);
        break;
    case VoteAction::YesKick:
    case VoteAction::NoKick:
        isRead = readText(*value, "kickPlayerName", vote.kickPlayerName) &&
                 readText(*value, "requestedBy", vote.requestedBy);
        break;
    }
    return isRead ? std::optional(vote) : std::nullopt;
}

} // namespace outland

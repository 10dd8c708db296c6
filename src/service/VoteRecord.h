#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace outland {

/// The game-data actions by which a room votes: a request, and its yes and its no.
enum class VoteAction { AskReset = 10, YesReset = 11, NoReset = 12, AskKick = 26, YesKick = 27, NoKick = 28 };

/// A vote record as the room reads it, the only game data that the server looks into. It decides who commands and who
/// stays, so the server counts the votes itself, and the game counts only the records that the server can read.
struct VoteRecord {
    VoteAction action;
    QString playerName;     ///< The requester, of a request.
    QString requestedBy;    ///< The requester, of a yes or a no.
    QString kickPlayerName; ///< The player in question, of a kick vote.

    bool isYes() const { return action == VoteAction::YesReset || action == VoteAction::YesKick; }
};

/// A vote record is short: a larger payload is no vote, to any member.
inline constexpr qsizetype kMaxVoteRecordBytes = 4 << 10;

/// None for anything but a well-formed vote record within the limits above, inflated to at most 16 KiB.
std::optional<VoteRecord> readVoteRecord(QByteArrayView payload);

} // namespace outland

#pragma once

#include "service/RoomConnection.h"
#include "service/VoteRecord.h"

#include <QSet>

#include <map>

namespace outland {

/// A room's own count of its reset and kick votes, kept from the records that it relays, in the order in which every
/// member sees them and by the rule by which the game counts. So the command passes by a reset only to a member whose
/// vote passed, and a kick takes a member out only by the others' votes, whatever any one client says.
///
/// The game names the requester of a vote by its player name, and so does this count.
class RoomVotes {
public:
    /// A player calls one kind of vote once a minute of game time, which at the top game speed passes in 6 s.
    static constexpr double kMinRequestSeconds = 5;

    /// Takes note of a vote that `senderID` sent. The members are those of the room as it relays the vote, and the
    /// result is the ids of those whom it voted out.
    QStringList count(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members,
                      const QString& gameMasterID, double now);

    /// Whether the member has won a reset that it has not made yet. Making it uses the win up, and lets everybody call
    /// for the next at once, as the game does.
    bool takeReset(const QString& userID);

    void forget(const QString& userID);

private:
    /// One voice for each member.
    struct Ballot {
        QSet<QString> voters;
        int yes = 0;
        int no = 0;

        bool cast(const QString& voterID, bool isYes);
    };

    struct KickBallot {
        QString target;
        Ballot ballot;
    };

    static bool mayAskAgain(const std::map<QString, double>& askedAt, const QString& userID, double now);

    void countReset(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members);
    QStringList countKick(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members);

    std::map<QString, Ballot> resets_; ///< By requester, each since its last request.
    std::map<QString, int> wonResets_;
    std::map<QString, double> resetAskedAt_;
    std::map<QString, KickBallot> kicks_;
    std::map<QString, double> kickAskedAt_;
};

} // namespace outland

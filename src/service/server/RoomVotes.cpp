/*
 * Counts a room's votes from the records that pass through it. `count` opens a ballot on a request
 * and adds a voice on a yes or no. A passed reset is stored as a win for its requester until
 * `takeReset` uses it, while a passed kick is returned at once as the ids to remove. Ballots are
 * kept by the requester's id, but votes name the requester by player name, so each count first
 * translates names to ids.
 */
#include "service/server/RoomVotes.h"

namespace outland {
namespace {

// Names need not be unique here: every member with the name is returned, and none if nobody has
// it.
QStringList idsNamed(const QList<RoomMember>& members, const QString& name) {
    QStringList ids;
    for (const RoomMember& member : members) {
        if (member.name == name)
            ids << member.userID;
    }
    return ids;
}

} // namespace

// The first voice stands: a second one from the same member, even a different one, changes no
// count and returns false.
bool RoomVotes::Ballot::cast(const QString& voterID, bool isYes) {
    if (voters.contains(voterID))
        return false;
    voters.insert(voterID);
    ++(isYes ? yes : no);
    return true;
}

bool RoomVotes::mayAskAgain(const std::map<QString, double>& askedAt, const QString& userID, double now) {
    const auto last = askedAt.find(userID);
    return last == askedAt.end() || now - last->second >= kMinRequestSeconds;
}

QStringList RoomVotes::count(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members,
                             const QString& gameMasterID, double now) {
    switch (vote.action) {
    case VoteAction::AskReset:
        // A request that comes too early leaves the running ballot and its win as they are. One
        // that is accepted starts from an empty ballot and drops a win not yet used.
        if (mayAskAgain(resetAskedAt_, senderID, now)) {
            resetAskedAt_[senderID] = now;
            resets_[senderID] = {};
            // Alone in the room, the player needs nobody's word.
            wonResets_[senderID] = members.size() == 1 ? 1 : 0;
        }
        return {};
    case VoteAction::YesReset:
    case VoteAction::NoReset:
        countReset(senderID, vote, members);
        return {};
    case VoteAction::AskKick:
        // Only the commander calls a kick vote.
        if (senderID == gameMasterID && mayAskAgain(kickAskedAt_, senderID, now)) {
            // The wait is noted only for accepted requests, so asking too early does not prolong
            // it.
            kickAskedAt_[senderID] = now;
            // The target goes straight into the voters and not into the counts, so that `cast`
            // refuses its vote later.
            KickBallot& kick = kicks_[senderID] = {vote.kickPlayerName, {}};
            // The player in question has no voice.
            for (const QString& userID : idsNamed(members, vote.kickPlayerName))
                kick.ballot.voters.insert(userID);
        }
        return {};
    case VoteAction::YesKick:
    case VoteAction::NoKick:
        return countKick(senderID, vote, members);
    }
    return {};
}

// Every member may vote, the requester too; more than half of the room passes a reset.
void RoomVotes::countReset(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members) {
    for (const QString& requesterID : idsNamed(members, vote.requestedBy)) {
        const auto found = resets_.find(requesterID);
        // A name may match members who called no vote; they are passed over. A no is cast here as
        // well, which uses up the sender's voice.
        if (found == resets_.end() || !found->second.cast(senderID, vote.isYes()))
            continue;
        // Of 4 members, 2 yes votes are not enough (4 > 4 fails), but 3 are (6 > 4).
        if (vote.isYes() && 2 * found->second.yes > members.size())
            ++wonResets_[requesterID];
    }
}

// A kick passes with more than half of those who may vote: everybody but the player in question.
QStringList RoomVotes::countKick(const QString& senderID, const VoteRecord& vote, const QList<RoomMember>& members) {
    QStringList votedOut;
    // In a room of 5 the electorate is 4, so 3 yes votes pass. In a room of 2 the single yes of
    // the other member does.
    const qsizetype electorate = members.size() - 1;
    for (const QString& requesterID : idsNamed(members, vote.requestedBy)) {
        const auto found = kicks_.find(requesterID);
        // A vote that names another player than the requester's latest kick ballot does not count
        // towards it.
        if (found == kicks_.end() || found->second.target != vote.kickPlayerName)
            continue;
        Ballot& ballot = found->second.ballot;
        if (ballot.cast(senderID, vote.isYes()) && electorate > 0 && vote.isYes() && 2 * ballot.yes > electorate)
            votedOut << idsNamed(members, vote.kickPlayerName);
    }
    return votedOut;
}

bool RoomVotes::takeReset(const QString& userID) {
    const auto found = wonResets_.find(userID);
    if (found == wonResets_.end() || found->second == 0)
        return false;
    --found->second;
    resetAskedAt_.clear();
    return true;
}

// Drops what the member has asked for and won. Its voice in the ballots of others stays, so that
// the same id cannot vote there twice.
void RoomVotes::forget(const QString& userID) {
    resets_.erase(userID);
    wonResets_.erase(userID);
    resetAskedAt_.erase(userID);
    kicks_.erase(userID);
    kickAskedAt_.erase(userID);
}

} // namespace outland

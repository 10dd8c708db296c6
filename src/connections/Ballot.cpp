/*
 * Counts one vote against an electorate that the caller supplies anew at each call. Voters and
 * barred members share one set, so cast() turns both away by the same test.
 */
#include "connections/Ballot.h"

#include "core/Geometry.h"

namespace outland {

bool Ballot::cast(const QString& voterID, bool isYes) {
    if (voters_.contains(voterID))
        return false;
    voters_.insert(voterID);
    ++(isYes ? voteYesCount_ : voteNoCount_);
    return true;
}

// Only the side just cast is examined. With an electorate of 4, two no votes fail the motion (4 >=
// 4), while two yes votes leave it open.
Ballot::Outcome Ballot::outcomeAfter(bool isYes, int electorate) const {
    if (isYes)
        return 2 * voteYesCount_ > electorate ? Outcome::Passed : Outcome::Open;
    return 2 * voteNoCount_ >= electorate ? Outcome::Failed : Outcome::Open;
}

QString Ballot::tally(int electorate) const {
    const auto percent = [electorate](int count) { return QString::number(roundToInt(100.0 * count / electorate)); };
    return "YES " + percent(voteYesCount_) + "% | NO " + percent(voteNoCount_) + "%";
}

} // namespace outland

#pragma once

#include <QSet>
#include <QString>

namespace outland {

/// The count of one vote, in which each member has one voice.
class Ballot {
public:
    enum class Outcome { Open, Passed, Failed };

    /// False for a member who has voted before, or who was barred.
    bool cast(const QString& voterID, bool isYes);
    void bar(const QString& userID) { voters_.insert(userID); }

    /// What the vote just cast has brought about: it takes more than half to pass, and half to fail.
    Outcome outcomeAfter(bool isYes, int electorate) const;

    /// The standing as the chat shows it. The electorate must not be empty.
    QString tally(int electorate) const;

private:
    QSet<QString> voters_;
    int voteYesCount_ = 0;
    int voteNoCount_ = 0;
};

} // namespace outland

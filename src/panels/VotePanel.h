#pragma once

#include "panels/Showable.h"

#include <functional>

namespace outland {

/// A question to the room, answered with "Yes" or "No".
class VotePanel : public outland::Showable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString question MEMBER question_ NOTIFY changed)

public:
    /// Takes the place of a question that is still open.
    void ask(const QString& title, const QString& question, std::function<void(bool isYes)> onAnswer) {
        title_ = title;
        question_ = question;
        onAnswer_ = std::move(onAnswer);
        emit changed();
        setShown(true);
    }

    Q_INVOKABLE void answer(bool isYes) {
        if (!isShown())
            return;
        hide();
        onAnswer_(isYes);
    }

signals:
    void changed();

private:
    QString title_;
    QString question_;
    std::function<void(bool)> onAnswer_;
};

} // namespace outland

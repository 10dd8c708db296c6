/*
 * Keeps the chat as a flat list model for QML, with each new line inserted as a row at the end.
 */
#pragma once

#include "service/UserType.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace outland {

/// The bubbles of a room's chat, oldest first.
class ChatLines : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TextRole = Qt::UserRole, StyleRole };

    void append(const QString& text, std::optional<UserType> senderType);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    // An index outside the list gives an empty `Line`, so both roles then return empty text.
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{TextRole, "line"}, {StyleRole, "styleName"}}; }

private:
    struct Line {
        QString text;
        QString style; ///< "ADMIN", "TESTER" or empty.
    };

    QList<Line> lines_;
};

} // namespace outland

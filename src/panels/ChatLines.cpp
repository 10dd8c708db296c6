#include "panels/ChatLines.h"

namespace outland {
namespace {

// Far more than anybody types. Laying out the megabytes that a message can hold would freeze every member's screen.
constexpr qsizetype kMaxShownCharacters = 4000;

} // namespace

void ChatLines::append(const QString& text, std::optional<UserType> senderType) {
    const bool isStyled = senderType == UserType::ADMIN || senderType == UserType::TESTER;
    beginInsertRows({}, rowCount(), rowCount());
    lines_.append({text.left(kMaxShownCharacters), isStyled ? userTypeName(*senderType) : QString()});
    endInsertRows();
}

void ChatLines::clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

int ChatLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ChatLines::data(const QModelIndex& index, int role) const {
    const Line line = lines_.value(index.row());
    return role == TextRole ? line.text : role == StyleRole ? line.style : QVariant();
}

} // namespace outland

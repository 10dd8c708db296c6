#pragma once

#include <QCborValue>

namespace outland {

/// Undefined unless the bytes hold a whole value. What Qt itself returns after an error may be a map with a key that
/// lacks its value, and looking that key up crashes.
inline QCborValue parseCbor(const QByteArray& bytes) {
    QCborParserError parsing;
    const QCborValue value = QCborValue::fromCbor(bytes, &parsing);
    return parsing.error == QCborError::NoError ? value : QCborValue();
}

} // namespace outland

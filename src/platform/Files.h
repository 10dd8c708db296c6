#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace outland {

/// The whole of a regular file; none if it cannot be read or is larger than `maxBytes`.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes);

/// Replaces a file in one step: a failure or a kill leaves the old content. The result is the error's text, if any.
[[nodiscard]] std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace outland

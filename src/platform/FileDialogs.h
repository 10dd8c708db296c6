#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace outland {

/// Asks the player for a file while the game goes on.
class FileDialogs {
public:
    /// Called later, while the context lives, with the path chosen or none if the player cancelled.
    using Chosen = std::function<void(const std::optional<QString>& path)>;

    virtual ~FileDialogs() = default;

    /// `patterns` are separated by spaces, as in "*.txt *.rtf".
    virtual void open(const QString& description, const QString& patterns, QObject* context, Chosen chosen) = 0;

    /// Proposes a file of this name in the application's storage folder.
    virtual void save(const QString& fileName, QObject* context, Chosen chosen) = 0;
};

} // namespace outland
